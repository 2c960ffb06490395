# Prints what an ELF program's headers say of the machine it runs on and of what it needs, on one
# line: its class (32 or 64), its byte order (LSB or MSB), its machine number, its float ABI
# where it is a 32-bit ARM program (hard or soft; - elsewhere), and whether it names an
# interpreter and whether it has a dynamic section (a program header of each kind, yes or no):
#   perl elf_header.pl PROGRAM
#   64 LSB 62 - interpreter=no dynamic=no
use strict;
use warnings;

my ($path) = @ARGV;
open(my $in, '<:raw', $path) or die "elf_header.pl: $path: $!\n";
local $/;
my $elf = <$in>;
close($in);
die "elf_header.pl: $path is no ELF file\n" unless substr($elf, 0, 4) eq "\x7fELF";
my ($class, $data) = unpack('C C', substr($elf, 4, 2));
my $wide = $class == 2;
my $big = $data == 2;
my ($half, $word, $address) =
    $big ? ('n', 'N', $wide ? 'Q>' : 'N') : ('v', 'V', $wide ? 'Q<' : 'V');

my $machine = unpack($half, substr($elf, 18, 2));
# The program headers' offset, and after the entry point the flags, then each header's size and
# their count.
my $at = $wide ? 32 : 28;
my $headers = unpack($address, substr($elf, $at, $wide ? 8 : 4));
my $flags = unpack($word, substr($elf, $wide ? 48 : 36, 4));
my ($size, $count) = unpack("$half $half", substr($elf, $wide ? 54 : 42, 4));
my %kinds;
for my $index (0 .. $count - 1) {
    $kinds{unpack($word, substr($elf, $headers + $index * $size, 4))} = 1;
}
# EF_ARM_ABI_FLOAT_HARD and EF_ARM_ABI_FLOAT_SOFT, for the machine EM_ARM.
my $float = '-';
$float = $flags & 0x400 ? 'hard' : $flags & 0x200 ? 'soft' : 'none' if $machine == 40;
# PT_INTERP is 3, PT_DYNAMIC 2.
printf "%d %s %d %s interpreter=%s dynamic=%s\n", $wide ? 64 : 32, $big ? 'MSB' : 'LSB', $machine,
    $float, $kinds{3} ? 'yes' : 'no', $kinds{2} ? 'yes' : 'no';
