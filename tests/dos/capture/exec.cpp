// dos_exec: runs a program with function 4B00h as a careless parent would start it.
#include "capture.h"

// Loads and runs a program, with the direction flag set, the upper halves of EAX, EBX, ECX,
// EDX, ESI, EDI, EBP and ESP set to 5A5Ah and FS and GS to 5A5Ah, and comes back with the
// registers restored that the program may have changed; returns 0, or -1 where it could not be
// run. Once ESP's upper half is set, only what uses SP alone (INT 21h) touches the stack.
asm(R"(
    .text
    .globl dos_exec
dos_exec:
    pushl %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    pushw %ds
    pushw %es
    pushw %fs
    pushw %gs
    movl 28(%esp), %edx
    movl 32(%esp), %ebx
    movw %ds, %ax
    movw %ax, %es
    movl %esp, %cs:exec_saved_esp
    movw $0x5A5A, %ax
    movw %ax, %fs
    movw %ax, %gs
    movl $0x5A5A0000, %eax
    movzwl %bx, %ebx
    orl %eax, %ebx
    movzwl %dx, %edx
    orl %eax, %edx
    movl %eax, %ecx
    movl %eax, %esi
    movl %eax, %edi
    movl %eax, %ebp
    movzwl %sp, %esp
    orl %eax, %esp
    movw $0x4B00, %ax
    std
    int $0x21
    cld
    movw %cs, %bx
    movw %bx, %ss
    movl %cs:exec_saved_esp, %esp
    sbbl %eax, %eax
    popw %gs
    popw %fs
    popw %es
    popw %ds
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    retl
    .lcomm exec_saved_esp, 4
)");
