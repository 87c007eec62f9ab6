// The account-info record's bytes: version, seven scrambled texts, and what a damaged file keeps.
#include "data/AccountInfoCore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ByteChannel.h"
#include "data/Serializer.h"

namespace {
using Bytes = std::vector<unsigned char>;

// The texts come from the global AccountInfoFields, so set or clear them before calling this.
Bytes Serialized() {
  MemoryChannel channel;
  Serializer out(channel);
  SerializeAccountInfo(out);
  return channel.bytes();
}

// Every outcome other than Loaded becomes false; the texts that were read are left in
// AccountInfoFields.
bool Load(const Bytes& bytes) {
  MemoryChannel channel(bytes.data(), bytes.size());
  return LoadAccountInfo(channel) == InfoLoad::Loaded;
}

void FillFields() {
  const char* texts[ACCOUNT_INFO_FIELD_COUNT] = {"First Bank", "1 Main St", "555-0100",     "12345678",
                                                 "Checking",   "0.5",       "joint account"};
  for (int i = 0; i < ACCOUNT_INFO_FIELD_COUNT; ++i) AccountInfoFields[i] = texts[i];
}

class AccountInfoFormat : public ::testing::Test {
 protected:
  // The fields are global and would otherwise carry over into the next test.
  void TearDown() override { ClearFields(); }
};
}  // namespace

TEST_F(AccountInfoFormat, SevenEmptyTextsMakeFortyFourBytes) {
  ClearFields();
  // The version takes 16 bytes: a length of 8, the eight letters and a four-byte number, low byte
  // first. Seven empty texts add only their four-byte lengths, 28 zeros, which makes 44.
  Bytes expected = {8, 0, 0, 0, 'V', 'E', 'L', 'D', 'R', 'A', 'M', 'X', 0xCD, 0xAB, 0x11, 0xEF};
  expected.resize(44, 0);
  EXPECT_EQ(Serialized(), expected);
}

TEST_F(AccountInfoFormat, TextsAreStoredPlainMinusKeyAndReadBack) {
  ClearFields();
  AccountInfoFields[0] = "ABCDEFGHIJK";
  const Bytes bytes = Serialized();
  ASSERT_EQ(bytes.size(), 44u + 11u);
  // The first text follows the version: its length is at 16 and its characters start at 20.
  EXPECT_EQ(bytes[16], 11);
  // The key repeats after nine characters, so 'J' (j = 9) uses its first byte again. The cast
  // keeps the difference modulo 256 if it falls below zero.
  for (int j = 0; j < 11; ++j)
    EXPECT_EQ(bytes[20 + j], static_cast<unsigned char>('A' + j - ACCOUNT_INFO_KEY[j % 9])) << j;

  FillFields();
  const Bytes full = Serialized();
  ClearFields();
  ASSERT_TRUE(Load(full));
  EXPECT_EQ(AccountInfoFields[0], "First Bank");
  EXPECT_EQ(AccountInfoFields[6], "joint account");
  EXPECT_EQ(Serialized(), full);
}

TEST_F(AccountInfoFormat, DamagedFilesKeepWhatWasReadBeforeTheDamage) {
  FillFields();
  const Bytes good = Serialized();
  Bytes wrongText = good;
  wrongText[7] = 'X';  // "VELXRAMX"
  Bytes wrongNumber = good;
  wrongNumber[12] = 0xCE;
  // Cut inside text 3: after the version (16), texts 0..2 (4 + 10, 4 + 9, 4 + 8) and 3 bytes of text 3.
  const Bytes cut(good.begin(), good.begin() + 16 + 14 + 13 + 12 + 4 + 3);

  struct Case {
    const char* name;
    const Bytes& bytes;
    int keptTexts;
  };
  const Case cases[] = {{"wrong version text", wrongText, 0},
                        {"wrong version number", wrongNumber, 0},
                        {"cut inside text 3", cut, 3},
                        {"empty", Bytes(), 0}};
  for (const Case& c : cases) {
    // Filled before each load, so a text found empty was cleared by the load and not left over
    // from before.
    FillFields();
    EXPECT_FALSE(Load(c.bytes)) << c.name;
    for (int i = 0; i < ACCOUNT_INFO_FIELD_COUNT; ++i)
      EXPECT_EQ(AccountInfoFields[i].empty(), i >= c.keptTexts) << c.name << " text " << i;
  }
  EXPECT_EQ(AccountInfoFields[0], "");
  Load(cut);
  EXPECT_EQ(AccountInfoFields[2], "555-0100");
}

TEST_F(AccountInfoFormat, InfoFileNameHasAnIBeforeTheExtension) {
  // The letter goes before the extension of the last path part; a name without an extension gives
  // an empty path.
  EXPECT_EQ(InfoPathFor("C:\\docs\\CHECK1.TVL"), "C:\\docs\\CHECK1I.TVL");
  EXPECT_EQ(InfoPathFor(".TVL"), "I.TVL");
  EXPECT_EQ(InfoPathFor("TVL"), "");
}
