#!/usr/bin/perl
# Reads a QIF file with Finance::QIF and prints, one line per record, what an importer takes
# from it: for an account, its name and type; for a transaction, type, date, amount, number, payee
# and cleared status (bytes beyond ASCII as \xHH).
use strict;
use warnings;
use Finance::QIF;

my $qif = Finance::QIF->new(file => $ARGV[0], autodetect => 1);
while (my $record = $qif->next) {
  my @names = $record->{header} eq "Account" ? qw(header name type) : qw(header date transaction number payee status);
  my @fields = map { defined $record->{$_} ? $record->{$_} : "-" } @names;
  my $line = join("|", @fields);
  $line =~ s/([^\x20-\x7E])/sprintf("\\x%02X", ord $1)/ge;
  print "$line\n";
}
