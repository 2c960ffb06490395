# Runs a command with one of its standard streams of an odd kind:
#   closed-pipe      standard output is a pipe whose reading end is closed, so that every write
#                    to it fails as a broken pipe (and, where SIGPIPE is not ignored, raises it)
#   ignored-pipe     the same, with SIGPIPE ignored, as a caller may start a command
#   null-read-write  standard output is /dev/null opened for reading and writing, as the shell's
#                    1<>/dev/null opens it
#   eventfd          standard input is a Linux eventfd, which is neither a file, a pipe nor a
#                    device
#   perl with_stream.pl KIND COMMAND [ARGUMENT...]
use strict;
use warnings;

my $kind = shift @ARGV;
if ($kind eq 'closed-pipe' || $kind eq 'ignored-pipe') {
    pipe(my $reader, my $writer) or die "with_stream.pl: no pipe: $!\n";
    close($reader);
    open(STDOUT, '>&', $writer) or die "with_stream.pl: no standard output: $!\n";
    close($writer);
    $SIG{PIPE} = $kind eq 'ignored-pipe' ? 'IGNORE' : 'DEFAULT';
} elsif ($kind eq 'null-read-write') {
    open(STDOUT, '+<', '/dev/null') or die "with_stream.pl: no /dev/null: $!\n";
} elsif ($kind eq 'eventfd') {
    require 'syscall.ph';
    my $fd = syscall(&SYS_eventfd2, 0, 0);
    $fd >= 0 or die "with_stream.pl: no eventfd: $!\n";
    open(STDIN, '<&', $fd) or die "with_stream.pl: no standard input: $!\n";
} else {
    die "with_stream.pl: no kind $kind\n";
}
exec { $ARGV[0] } @ARGV or die "with_stream.pl: cannot run $ARGV[0]: $!\n";
