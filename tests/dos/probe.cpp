// PROBE.COM: tells, on standard error, what the program that started it left it, as CAPTURE.COM
// must leave every program it runs: whether the direction flag is set, and the upper half of
// ESP, in hexadecimal, as "direction flag set, ESP's upper half 5a5a", and ends with status 0.

asm(R"(
    .code16
    .arch i386
    .section .text.start, "ax"
    .globl _start
_start:
    pushfw
    popw %ax
    movl %esp, %ebx
    shrl $16, %ebx
    cld
    movw $clear, %dx
    movw $clear_length, %cx
    testw $0x400, %ax
    jz 1f
    movw $set, %dx
    movw $set_length, %cx
1:  call write
    movw $upper + 4, %di
    movw $4, %cx
2:  movw %bx, %si
    andw $0xf, %si
    movb digits(%si), %al
    decw %di
    movb %al, (%di)
    shrw $4, %bx
    loop 2b
    movw $upper_text, %dx
    movw $upper_length, %cx
    call write
    movw $0x4C00, %ax
    int $0x21
write:
    pushw %bx
    movw $0x4000, %ax
    movw $2, %bx
    int $0x21
    popw %bx
    ret
set: .ascii "direction flag set"
    set_length = . - set
clear: .ascii "direction flag clear"
    clear_length = . - clear
upper_text: .ascii ", ESP's upper half "
upper: .ascii "....\r\n"
    upper_length = . - upper_text
digits: .ascii "0123456789abcdef"
)");
