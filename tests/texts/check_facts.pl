# Checks what the texts given say of the program against what it does, as it does it: the count of
# its line speeds, the slowest and the fastest, and a list of them all (the rows of `kestrav 0`),
# the bits a byte takes on the line (the time of the largest size), the size limit (its refusal),
# the unit letters' multipliers (the totals of 1K and 1M), that arguments after the first are
# ignored (`kestrav 2M extra` writes what `kestrav 2M` does), and what each exit status means (the
# statuses of a report, the usage text, a refusal and a write to a full device, and CANNOT_RUN, the
# status of a machine that cannot run the program, which no run here shows), with the reason for a
# failure on standard error. A text that names one of CONDITIONS, a file of the conditions under
# which a machine cannot run kestrav, one a line, as the build words them for each platform, names
# them all. A DOS PATH a command sets parts its folders by semicolons. A text may word a fact its
# own way; where it states the fact in one of the forms below, the fact must be the program's, and
# it may break a line anywhere. A table of the statuses must name every status a run here shows, and
# none the program does not have. Each failure names the file and the line.
#   perl check_facts.pl KESTRAV CANNOT_RUN CONDITIONS FILE...
use strict;
use warnings;

my ($program, $cannot_run, $conditions_file, @files) = @ARGV;

# Runs the program with the arguments given, standard output to the file given or caught;
# returns its output and its exit status.
sub run {
    my ($output_to, @arguments) = @_;
    my $pid = open(my $from, '-|') // die "check_facts.pl: cannot run $program: $!\n";
    if ($pid == 0) {
        open(STDOUT, '>', $output_to) or die "check_facts.pl: $output_to: $!\n" if $output_to;
        open(STDERR, '>', '/dev/null');
        exec { $program } $program, @arguments or die "check_facts.pl: cannot run $program: $!\n";
    }
    local $/;
    my $output = <$from> // '';
    close($from);
    return ($output, $? >> 8);
}

my ($zero, $report) = run(undef, '0');
my @speeds = $zero =~ /^\s+(\d+)\s+\d+\s+\d+\s+\d+$/mg;
my (undef, $usage) = run(undef);
my ($refusal, $refused) = run(undef, '99999999999');
my ($limit) = $refusal =~ /> (\d+)MB/ or die "check_facts.pl: the refusal names no limit\n";
my ($kilobyte) = (run(undef, '1K'))[0] =~ /Total bytes:\s+(\d+)/;
my ($megabyte) = (run(undef, '1M'))[0] =~ /Total bytes:\s+(\d+)/;
# The bits of a byte, from the seconds the largest size takes at the slowest speed.
my ($largest) = (run(undef, "${limit}M"))[0] =~ /^\s+$speeds[0]\s+(\d+)\s+(\d+)\s+(\d+)$/m
    ? (($1 * 60 + $2) * 60 + $3) : die "check_facts.pl: no row for $speeds[0]\n";
my $bits = int($largest * $speeds[0] / ($limit * $megabyte) + 0.5);
my $ignored = (run(undef, '2M', 'extra'))[0] eq (run(undef, '2M'))[0];
my $failed;
$failed = (run('/dev/full', '1M'))[1] if -e '/dev/full';
my @words = qw(zero one two three four five six seven eight nine ten eleven twelve thirteen
    fourteen fifteen sixteen seventeen eighteen nineteen twenty);
my %numbers = map { $words[$_] => $_ } 0 .. $#words;
my $count = $words[@speeds] // scalar @speeds;
open(my $listed, '<', $conditions_file) or die "check_facts.pl: $conditions_file: $!\n";
chomp(my @conditions = <$listed>);
close($listed);
printf "the program: %s speeds from %s to %s, %s bits a byte, at most %s MB, K %s, M %s, "
    . "further arguments %s, statuses %s %s %s%s\n", $count, $speeds[0], $speeds[-1], $bits,
    $limit, $kilobyte, $megabyte, $ignored ? 'ignored' : 'read', $report, $usage, $refused,
    defined $failed ? " $failed" : '';

# What a status's text speaks of, by its words: the first that fits.
my @meanings = (
    [qr/cannot run|older than/i, $cannot_run],
    [qr/refus/i, $refused],
    [qr/usage/i, $usage],
    [qr/fail/i, $failed],
    [qr/report/i, $report],
);
sub meaning {
    my ($text) = @_;
    for my $meaning (@meanings) {
        return [$meaning->[1]] if $text =~ $meaning->[0];
    }
    return undef;
}

my $failures = 0;
for my $file (@files) {
    my $before = $failures;
    open(my $in, '<', $file) or die "check_facts.pl: $file: $!\n";
    my @lines = map { s/\r$//r } <$in>;
    close($in);
    my $fail = sub {
        my ($at, $what) = @_;
        print "FAIL: $file, line $at: $what\n";
        ++$failures;
    };
    # The facts in running text, each line with the two after it, so that a fact broken across
    # lines is read too; groff's escapes read as what they show.
    my @statuses;
    for my $at (0 .. $#lines) {
        my $after = join(' ', @lines[$at + 1 .. ($at + 2 < $#lines ? $at + 2 : $#lines)]);
        my $text = "$lines[$at] $after" =~ s/\\-/-/gr =~ s/\\\(dq/"/gr =~ s/\s+/ /gr;
        # A fact is read on the line where it begins.
        my $first = length($lines[$at] =~ s/\\-/-/gr =~ s/\\\(dq/"/gr =~ s/\s+/ /gr);
        my $line = $at + 1;
        my $each = sub {
            my ($pattern, $check) = @_;
            while ($text =~ /$pattern/g) {
                $check->() unless $-[0] >= $first;
            }
        };
        push @statuses, [$line, $1, $text, 0] if $lines[$at] =~ /\bexit status (\d)\b/;
        $each->(qr/\bfrom (\d+) to (\d+) bits per second/, sub {
            $fail->($line, "speeds from $1 to $2, not $speeds[0] to $speeds[-1]")
                if $1 != $speeds[0] || $2 != $speeds[-1];
        });
        $each->(qr/\b((?:\d+, )+\d+,? and \d+) bits per second/, sub {
            my @said = $1 =~ /\d+/g;
            $fail->($line, "the speeds " . join(', ', @said) . ", not " . join(', ', @speeds))
                if "@said" ne "@speeds";
        });
        $each->(qr/\b(\w+) (?:fixed )?line speeds\b/, sub {
            my $said = $1;
            return unless exists $numbers{$said} or $said =~ /^\d+$/;
            $fail->($line, "$said line speeds, not $count") if $said ne $count && $said ne @speeds;
        });
        $each->(qr/\b(\w+)\ bits\ (?:on\ the\ line|a\ byte|per\ byte|to\ the\ byte|for\ each\ byte)
            |\bbytes?\ (?:counts?|counted)\ as\ (\w+)\ bits/xi, sub {
            my $said = lc($1 // $2);
            my $number = $said =~ /^\d+$/ ? $said : $numbers{$said};
            $fail->($line, "$said bits a byte, not $bits") if defined $number && $number != $bits;
        });
        $each->(qr/\b(\d{3,}) ?(?:MB|megabytes)\b/, sub {
            $fail->($line, "a limit of $1 MB, not $limit") if $1 != $limit;
        });
        $each->(qr/\b(\d{10}) bytes\b/, sub {
            $fail->($line, "a limit of $1 bytes, not " . $limit * $megabyte)
                if $1 != $limit * $megabyte;
        });
        $each->(qr/`?K`? or `?k`? for (\d+)|times (\d+) when [^.,;]*\bK or k\b/, sub {
            my $said = $1 // $2;
            $fail->($line, "K is $said, not $kilobyte") if $said != $kilobyte;
        });
        $each->(qr/`?M`? or `?m`? for (\d+)|times (\d+) when [^.,;]*\bM or m\b/, sub {
            my $said = $1 // $2;
            $fail->($line, "M is $said, not $megabyte") if $said != $megabyte;
        });
        $each->(qr/\b(\d+) (kilobytes|megabytes) \((\d+) x (\d+) bytes\)/, sub {
            my $unit = $2 eq 'kilobytes' ? $kilobyte : $megabyte;
            $fail->($line, "$1 $2 are $3 x $4 bytes, not $1 x $unit") if $1 != $3 || $4 != $unit;
        });
        my $further = qr/arguments after the first|further arguments|other arguments/i;
        $each->(qr/\b(?:$further) (?:are|is) (\w+)/i, sub {
            my $said = lc $1;
            $fail->($line, "further arguments are said to be $said, where kestrav "
                . ($ignored ? 'ignores them' : 'reads them')) if ($said eq 'ignored') != $ignored;
        });
        $each->(qr/\breason (?:is |goes )?(on|to|in) (standard \w+|[^.;|]*[^.;| ])/, sub {
            $fail->($line, "the reason is said to be $1 $2, not on standard error")
                if "$1 $2" ne 'on standard error';
        });
        # A DOS PATH, as a guide's command sets it, parts its folders by semicolons.
        if ($lines[$at] =~ /^\s+(?:SET PATH=|PATH )(\S+)\s*$/i) {
            for my $folder (split /;/, $1) {
                $fail->($line, "a PATH that runs folders together: $folder")
                    if $folder !~ /^(?:[A-Z]:\\[^:]*|%PATH%)$/i;
            }
        }
        # The conditions, from the colon up to the reason.
        if ($lines[$at] =~ /cannot run kestrav: /) {
            my ($stated) = join(' ', @lines[$at .. $#lines]) =~ s/\\-/-/gr =~ s/\s+/ /gr
                =~ /cannot run kestrav: (.*?); the reason/;
            my @named = grep { index($stated // '', $_) >= 0 } @conditions;
            for my $condition (@conditions) {
                $fail->($line, "the machines that cannot run kestrav leave out: $condition")
                    if @named && index($stated, $condition) < 0;
            }
        }
    }
    # The statuses, in a table of the README's (| N | meaning |), of a guide's (N and the
    # meaning, indented) or of the manual's (.B N, then the meaning), and in a sentence that
    # names an exit status.
    for my $at (0 .. $#lines) {
        my $line = $lines[$at];
        push @statuses, [$at + 1, $1, $2, 1] if $line =~ /^\| (\d) \| (.*) \|$/;
        push @statuses, [$at + 1, $1, $2, 1] if $line =~ /^ {4}(\d) {3}(\S.*)$/;
        if ($line =~ /^\.B (\d)$/) {
            my $number = $1;
            push @statuses, [$at + 2, $number, $lines[$at + 1], 1]
                if $at > 0 && $at < $#lines && $lines[$at - 1] =~ /^\.TP/;
        }
    }
    my %tabled;
    for my $status (@statuses) {
        my ($line, $number, $text, $in_table) = @$status;
        $tabled{$number} = $line if $in_table;
        my $meant = meaning($text);
        if (!$meant) {
            $fail->($line, "the meaning of status $number is none of the program's: $text")
                if $in_table;
            next;
        }
        # A status no run here shows (a write error, where there is no full device) is not read.
        next unless defined $meant->[0];
        $fail->($line, "status $number is said to mean what status $meant->[0] means: $text")
            if $number != $meant->[0];
    }
    if (%tabled) {
        my ($first) = sort { $a <=> $b } values %tabled;
        for my $number (grep { defined } $report, $usage, $refused, $failed) {
            $fail->($first, "the table of statuses names no status $number")
                unless exists $tabled{$number};
        }
    }
    print "$file: as the program does\n" if $failures == $before;
}
exit($failures ? 1 : 0);
