#!/usr/bin/perl
# Reads a QIF file with Finance::QIF and prints, one line per record, what an importer takes
# from it: type, date, amount, number, payee and cleared status (bytes beyond ASCII as \xHH).
use strict;
use warnings;
use Finance::QIF;

my $qif = Finance::QIF->new(file => $ARGV[0], autodetect => 1);
while (my $record = $qif->next) {
  my @fields = map { defined $record->{$_} ? $record->{$_} : "-" } qw(header date transaction number payee status);
  my $line = join("|", @fields);
  $line =~ s/([^\x20-\x7E])/sprintf("\\x%02X", ord $1)/ge;
  print "$line\n";
}
