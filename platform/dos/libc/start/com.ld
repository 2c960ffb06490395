/* A DOS .COM image in the tiny model: one 64 KB segment whose first 256 bytes are the program
   segment prefix, then the image as the file holds it, then the BSS and, from the top of the
   segment down, the stack. */
OUTPUT_FORMAT(binary)
ENTRY(_start)

dos_program_segment_prefix = 0;
STACK_RESERVE = 0x1000;

SECTIONS
{
    . = 0x100;
    .text : { KEEP(*(.text.start)) *(.text .text.*) }
    .rodata : { *(.rodata .rodata.*) }
    .data : { *(.data .data.*) }
    .bss (NOLOAD) : {
        __bss_start = .;
        *(.bss .bss.*)
        __bss_end = .;
    }
    /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame) }
}

/* The paragraphs of 16 bytes the program's memory block must hold, counted from the prefix. */
dos_needed_paragraphs = (__bss_end + STACK_RESERVE + 15) / 16;

ASSERT(__bss_end <= 0x10000 - STACK_RESERVE,
       "the program leaves too little of its segment for the stack")
