# Makes the release checks' bad inputs, the same whoever runs it (every owner is the one named,
# root where none is):
#   perl fixture.pl tar|zip ARCHIVE MEMBER...   an archive of the members, each
#                                               PATH:MODE:OWNER:TIME:BYTES, where OWNER is a
#                                               number or empty for root, TIME seconds since 1970,
#                                               and BYTES text with \n, \r and \xNN, or @FILE for
#                                               a file's bytes
#   perl fixture.pl deb PACKAGE ARCHITECTURE SUMMED MEMBER...
#                                               a Debian package of the members, each
#                                               PATH:MODE::TIME:BYTES, for ARCHITECTURE, whose
#                                               md5sums hold the sums of the SUMMED first members
#   perl fixture.pl elf PROGRAM CLASS TYPE MACHINE FLAGS SEGMENT...
#                                               an ELF program's headers, little-endian, of CLASS
#                                               32 or 64, ELF TYPE (2 an executable, 3 position-
#                                               independent), MACHINE and FLAGS, with a program
#                                               header for each SEGMENT: load, phdr, interp,
#                                               dynamic (naming no library) or needing (a dynamic
#                                               section that names one)
use strict;
use warnings;
use Archive::Tar;
use IO::Compress::Zip qw($ZipError);

my ($kind, $path, @rest) = @ARGV;

sub bytes {
    my ($text) = @_;
    if ($text =~ /^@(.*)$/) {
        open(my $in, '<:raw', $1) or die "fixture.pl: $1: $!\n";
        local $/;
        return <$in>;
    }
    my %named = (n => "\n", r => "\r", '\\' => '\\');
    $text =~ s{\\(n|r|x([0-9a-fA-F]{2})|\\)}{$named{$1} // chr(hex $2)}ge;
    return $text;
}

sub members {
    return map {
        my ($name, $mode, $owner, $time, $text) = split(/:/, $_, 5);
        { name => $name, mode => oct($mode), owner => $owner || 0, time => $time || 0,
          bytes => bytes($text) }
    } @_;
}

sub tar_of {
    my ($file, $compression, @members) = @_;
    my $tar = Archive::Tar->new;
    for my $member (@members) {
        my $name = $member->{owner} ? 'someone' : 'root';
        $tar->add_data($member->{name}, $member->{bytes},
            { mode => $member->{mode}, uid => $member->{owner}, gid => $member->{owner},
              uname => $name, gname => $name, mtime => $member->{time} });
    }
    $tar->write($file, $compression) or die "fixture.pl: $file: " . $tar->error . "\n";
}

if ($kind eq 'tar') {
    tar_of($path, 0, members(@rest));
} elsif ($kind eq 'zip') {
    my $zip;
    for my $member (members(@rest)) {
        my %options = (Name => $member->{name}, ExtAttr => (0100000 | $member->{mode}) << 16,
            exUnixN => [$member->{owner}, $member->{owner}], Time => $member->{time});
        if ($zip) {
            $zip->newStream(%options) or die "fixture.pl: $path: $ZipError\n";
        } else {
            $zip = IO::Compress::Zip->new($path, %options) or die "fixture.pl: $path: $ZipError\n";
        }
        $zip->print($member->{bytes});
    }
    $zip->close;
} elsif ($kind eq 'deb') {
    my ($architecture, $summed, @given) = @rest;
    require Digest::MD5;
    my @members = members(@given);
    my $sums = join('', map { Digest::MD5::md5_hex($_->{bytes}) . "  $_->{name}\n" }
        @members[0 .. $summed - 1]);
    my $control = "Package: fixture\nVersion: 1.0\nArchitecture: $architecture\n"
        . "Maintainer: someone <someone\@example.org>\nDescription: a fixture\n of a package\n";
    tar_of("$path.control.tar.gz", Archive::Tar::COMPRESS_GZIP(),
        { name => './control', mode => 0644, owner => 0, time => 0, bytes => $control },
        { name => './md5sums', mode => 0644, owner => 0, time => 0, bytes => $sums });
    tar_of("$path.data.tar.gz", Archive::Tar::COMPRESS_GZIP(),
        map { { %$_, name => "./$_->{name}" } } @members);
    # An ar archive: its magic, then each member after a header of 60 bytes, padded to even.
    open(my $out, '>:raw', $path) or die "fixture.pl: $path: $!\n";
    print $out "!<arch>\n";
    for my $part (['debian-binary', "2.0\n"], map { [$_, do {
        open(my $in, '<:raw', "$path.$_") or die "fixture.pl: $path.$_: $!\n";
        local $/;
        <$in> }] } 'control.tar.gz', 'data.tar.gz') {
        my ($name, $data) = @$part;
        printf $out "%-16s%-12d%-6d%-6d%-8s%-10d`\n", $name, 0, 0, 0, '100644', length $data;
        print $out $data, length($data) % 2 ? "\n" : '';
    }
    close($out);
    unlink("$path.control.tar.gz", "$path.data.tar.gz");
} elsif ($kind eq 'elf') {
    my ($class, $type, $machine, $flags, @segments) = @rest;
    $flags = oct($flags);
    my $wide = $class == 64;
    my ($header, $entry) = $wide ? (64, 56) : (52, 32);
    my $dynamic_at = $header + $entry * @segments;
    my $word = $wide ? 'Q<' : 'L<';
    my $out = "\x7fELF" . pack('CCCx9', $wide ? 2 : 1, 1, 1)
        . pack("S<S<L<${word}${word}${word}L<S<S<S<S<S<S<", $type, $machine, 1, 0, $header, 0,
            $flags, $header, $entry, scalar @segments, 0, 0, 0);
    my %kinds = (load => 1, dynamic => 2, needing => 2, interp => 3, phdr => 6);
    my $needed = grep { $_ eq 'needing' } @segments;
    my $section = $needed ? pack("${word}4", 1, 0, 0, 0) : pack("${word}4", 30, 0, 0, 0);
    for my $segment (@segments) {
        my $kind = $kinds{$segment} // die "fixture.pl: no segment $segment\n";
        my ($offset, $size) = $kind == 2 ? ($dynamic_at, length $section) : (0, 0);
        $out .= $wide
            ? pack('L<L<Q<Q<Q<Q<Q<Q<', $kind, 4, $offset, 0, 0, $size, $size, 8)
            : pack('L<L<L<L<L<L<L<L<', $kind, $offset, 0, 0, $size, $size, 4, 4);
    }
    open(my $file, '>:raw', $path) or die "fixture.pl: $path: $!\n";
    print $file $out, $section;
    close($file);
} else {
    die "fixture.pl: no kind $kind\n";
}
