# Runs a command with one of its standard streams of an odd kind:
#   closed-pipe  standard output is a pipe whose reading end is closed, so that every write to
#                it fails as a broken pipe
#   closed       standard output is closed
#   eventfd      standard input is a Linux eventfd, which is neither a file, a pipe nor a device
#   perl with_stream.pl KIND COMMAND [ARGUMENT...]
use strict;
use warnings;

my $kind = shift @ARGV;
if ($kind eq 'closed-pipe') {
    pipe(my $reader, my $writer) or die "with_stream.pl: no pipe: $!\n";
    close($reader);
    open(STDOUT, '>&', $writer) or die "with_stream.pl: no standard output: $!\n";
    close($writer);
} elsif ($kind eq 'closed') {
    close(STDOUT);
} elsif ($kind eq 'eventfd') {
    require 'syscall.ph';
    my $fd = syscall(&SYS_eventfd2, 0, 0);
    $fd >= 0 or die "with_stream.pl: no eventfd: $!\n";
    open(STDIN, '<&', $fd) or die "with_stream.pl: no standard input: $!\n";
} else {
    die "with_stream.pl: no kind $kind\n";
}
exec { $ARGV[0] } @ARGV or die "with_stream.pl: cannot run $ARGV[0]: $!\n";
