# Runs a command with its standard output a pipe whose reading end is closed, so that every
# write to it fails as a broken pipe.
#   perl with_closed_pipe.pl COMMAND [ARGUMENT...]
use strict;
use warnings;

pipe(my $reader, my $writer) or die "with_closed_pipe.pl: no pipe: $!\n";
close($reader);
open(STDOUT, '>&', $writer) or die "with_closed_pipe.pl: no standard output: $!\n";
close($writer);
exec { $ARGV[0] } @ARGV or die "with_closed_pipe.pl: cannot run $ARGV[0]: $!\n";
