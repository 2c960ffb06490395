// CAPT86.COM: CAPTURE.COM's plain form for any x86, the 8086 and the 286 included, in 8086 code
// alone (the assembler refuses anything later). Its command tail is
//
//     OUTPUT ERROR STATUS PROGRAM TAIL
//
// OUTPUT and ERROR are files to create for standard output (handle 1) and standard error
// (handle 2); STATUS is a file to create for the program's exit status in decimal; TAIL is a
// file whose bytes, at most 126, are the program's whole command tail. The status file is left
// empty where the program could not be run.

asm(R"(
    .code16
    .arch i8086
    .section .text.start, "ax"
    .globl _start
_start:
    cld
    movw $0x4A00, %ax          # keep this program's own segment, give back the rest
    movw $0x1000, %bx
    int $0x21
    jc failed

    movb 0x80, %bl             # the tail's words end in NULs, the last one at its end
    xorb %bh, %bh
    movb $0, 0x81(%bx)
    movw $0x81, %si
    movw $names, %di
    movw $5, %cx
1:  call next_word
    stosw
    loop 1b

    movw status_name, %dx      # the status file first, while handle 1 is still taken
    call create
    movw %ax, status_handle

    movw tail_name, %dx        # the program's tail, read whole
    movw $0x3D00, %ax
    int $0x21
    jc failed
    movw %ax, %bx
    movw $0x3F00, %ax
    movw $127, %cx
    movw $tail + 1, %dx
    int $0x21
    jc failed
    cmpw $126, %ax
    ja failed
    movb %al, tail
    movw %ax, %bx
    movb $0x0D, tail + 1(%bx)

    movw output_name, %dx
    movw $1, %cx
    call redirect
    movw error_name, %dx
    movw $2, %cx
    call redirect

    movw %cs, %ax              # the exec block's segments are this one
    movw %ax, exec_block + 4
    movw %ax, exec_block + 8
    movw %ax, exec_block + 12
    movw %sp, saved_sp
    movw program_name, %dx
    movw $exec_block, %bx
    movw $0x4B00, %ax
    int $0x21
    movw %cs, %ax              # DOS keeps no register but CS:IP
    cli
    movw %ax, %ss
    movw %cs:saved_sp, %sp
    sti
    movw %ax, %ds
    movw %ax, %es
    jc failed

    movw $0x4D00, %ax          # the low byte of the return code is the exit status
    int $0x21
    xorb %ah, %ah
    movb $10, %cl
    movw $digits + 3, %di
2:  divb %cl
    addb $'0', %ah
    decw %di
    movb %ah, (%di)
    xorb %ah, %ah
    orb %al, %al
    jnz 2b
    movw %di, %dx
    movw $digits + 3, %cx
    subw %di, %cx
    movw status_handle, %bx
    movw $0x4000, %ax
    int $0x21
    movw $0x4C00, %ax
    int $0x21
failed:
    movw $0x4C01, %ax
    int $0x21

# The next word from SI in AX, its end made a NUL; SI moves past it.
next_word:
    lodsb
    cmpb $' ', %al
    je next_word
    cmpb $'\t', %al
    je next_word
    decw %si
    movw %si, %ax
3:  movb (%si), %bl
    cmpb $0, %bl
    je 4f
    incw %si
    cmpb $' ', %bl
    je 5f
    cmpb $'\t', %bl
    jne 3b
5:  movb $0, -1(%si)
4:  ret

# Creates the file named at DX; its handle in AX.
create:
    xorw %cx, %cx
    movw $0x3C00, %ax
    int $0x21
    jc failed
    ret

# Creates the file named at DX and makes handle CX a second name for it.
redirect:
    pushw %cx
    call create
    popw %cx
    movw %ax, %bx
    movw $0x4600, %ax
    int $0x21
    jc failed
    ret

names:
output_name: .word 0
error_name: .word 0
status_name: .word 0
program_name: .word 0
tail_name: .word 0
status_handle: .word 0
saved_sp: .word 0
digits: .byte 0, 0, 0
# The environment (0: a copy of this one's), the tail and two file control blocks, as offsets
# and segments.
exec_block: .word 0, tail, 0, 0x5C, 0, 0x6C, 0
tail: .space 1 + 127
)");
