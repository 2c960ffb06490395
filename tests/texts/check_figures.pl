# Checks a figure the texts state against what the build gives: each place where a FILE states
# it, as PATTERN finds it (a regular expression whose one group is the figure) in the text with
# its lines joined and groff's \- read as -, must hold for VALUE by the RULE:
#   equal    the figure is VALUE
#   kb       VALUE bytes are the figure in KB, rounded to the nearest
#   kb-up    VALUE bytes are the figure in KB, rounded up, as a need is stated
#   kb-under VALUE bytes are fewer than the figure in KB
# VALUE is a number, or +FILE,FILE... for the files' sizes together. At least one place must
# state the figure. Each failure names the file and what it states.
#   perl check_figures.pl WHAT RULE VALUE PATTERN FILE...
use strict;
use warnings;

my ($what, $rule, $value, $pattern, @files) = @ARGV;
if ($value =~ s/^\+//) {
    my $bytes = 0;
    $bytes += -s $_ // die "check_figures.pl: no $_\n" for split /,/, $value;
    $value = $bytes;
}
my %holds = (
    equal => sub { $_[0] == $value },
    kb => sub { abs($_[0] - $value / 1024) <= 0.5 },
    'kb-up' => sub { $_[0] - 1 < $value / 1024 && $value / 1024 <= $_[0] },
    'kb-under' => sub { $value < $_[0] * 1024 },
);
my $holds = $holds{$rule} or die "check_figures.pl: no rule $rule\n";

my ($places, $failures) = (0, 0);
for my $file (@files) {
    open(my $in, '<', $file) or die "check_figures.pl: $file: $!\n";
    my $text = do { local $/; <$in> } =~ s/\\-/-/gr =~ s/\s+/ /gr;
    close($in);
    while ($text =~ /$pattern/g) {
        ++$places;
        next if $holds->($1);
        print "FAIL: $file states $what as '$&', where the build gives $value ($rule)\n";
        ++$failures;
    }
}
if ($places == 0) {
    print "FAIL: no text states $what\n";
    exit 1;
}
printf "%s: as the build gives it (%s), in %d place%s\n", $what, $value, $places,
    $places == 1 ? "" : "s" unless $failures;
exit($failures ? 1 : 0);
