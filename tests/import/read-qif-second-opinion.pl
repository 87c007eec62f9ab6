#!/usr/bin/perl
# Reads a QIF file with Finance::QIF and prints, one line per record of a bank, credit-card, cash,
# asset or liability section, what an import takes from it: "YYYYMMDD|cents|number|R or -", or
# "error" for a record a register of cents cannot take (no calendar date, no amount, more than two
# decimals, beyond 999,999.99). Finance::QIF hands over the fields as written; the dates and
# amounts are read here, by rules written apart from the program's: M/D/Y with slashes (an
# apostrophe before the year means 2000 and later, other two-digit years 80..99 the 1900s), D.M.Y
# with dots, and the year first with four digits.
use strict;
use warnings;
use Finance::QIF;

my %checkbook = map { $_ => 1 } ("Type:Bank", "Type:CCard", "Type:Cash", "Type:Oth A", "Type:Oth L");

sub days_in_month {
  my ($month, $year) = @_;
  my @days = (31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31);
  my $leap = ($year % 4 == 0 && $year % 100 != 0) || $year % 400 == 0;
  return $month == 2 && $leap ? 29 : $days[$month - 1];
}

sub full_year {
  my ($year, $apostrophe) = @_;
  return $year if length $year == 4;
  return 2000 + $year if $apostrophe;
  return $year >= 80 ? 1900 + $year : 2000 + $year;
}

sub date_key {
  my ($raw) = @_;
  return undef unless defined $raw;
  (my $text = $raw) =~ s/\s+//g;
  my ($year, $month, $day);
  if ($text =~ /^(\d{4})(\d{2})(\d{2})$/ || $text =~ /^(\d{4})['\/.-](\d{1,2})['\/.-](\d{1,2})$/) {
    ($year, $month, $day) = ($1, $2, $3);
  } elsif ($text =~ /^(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})$/) {
    ($day, $month, $year) = ($1, $2, full_year($3, 0));
  } elsif ($text =~ /^(\d{1,2})[\/-](\d{1,2})(['\/-])(\d{2}|\d{4})$/) {
    ($month, $day, $year) = ($1, $2, full_year($4, $3 eq "'"));
  } else {
    return undef;
  }
  return undef if $month < 1 || $month > 12 || $day < 1 || $day > days_in_month($month, $year);
  return sprintf("%04d%02d%02d", $year, $month, $day);
}

sub cents {
  my ($raw) = @_;
  return undef unless defined $raw;
  (my $text = $raw) =~ s/[,\s]//g;
  return undef unless $text =~ /^([+-]?)(\d*)(?:\.(\d*))?$/ && length($2 . ($3 // "")) > 0;
  my ($sign, $whole, $fraction) = ($1, $2 eq "" ? 0 : $2, $3 // "");
  return undef if length $fraction > 2 && substr($fraction, 2) =~ /[1-9]/;
  my $value = $whole * 100 + substr($fraction . "00", 0, 2);
  return undef if $value > 99999999;
  return $sign eq "-" ? -$value : $value;
}

my $qif = Finance::QIF->new(file => $ARGV[0], autodetect => 1);
while (my $record = $qif->next) {
  next unless defined $record->{header} && $checkbook{$record->{header}};
  my $amount = defined $record->{transaction} ? $record->{transaction} : $record->{total};
  my $value;
  if (defined $amount) {
    $value = cents($amount);
  } elsif ($record->{splits}) {
    $value = 0;
    for my $split (@{$record->{splits}}) {
      my $part = cents($split->{amount});
      if (!defined $part) { $value = undef; last; }
      $value += $part;
    }
  }
  my $key = date_key($record->{date});
  if (!defined $key || !defined $value) {
    print "error\n";
    next;
  }
  my $number = defined $record->{number} ? $record->{number} : "";
  my $mark = defined $record->{status} && $record->{status} =~ /^[XxRr]/ ? "R" : "-";
  print "$key|$value|$number|$mark\n";
}
