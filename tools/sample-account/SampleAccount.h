// The sample account SAMPLE.TVL that ships with Tarvellan: four months of a household's checking
// account, from its last statement on, built row by row as the program builds an account.
#pragma once
#include <vector>

constexpr char SAMPLE_ACCOUNT_NAME[] = "Sample Household";

// The account file's bytes: the header of the last statement, its "OPENING BALANCE" row, then
// the household's rows in the register's order. False, with bytes left empty, when a row of the
// table is no row the register would accept.
bool BuildSampleAccount(std::vector<unsigned char>& bytes);
