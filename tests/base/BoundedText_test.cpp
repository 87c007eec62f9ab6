// Bounded copies report truncation and never write past the buffer.
#include "base/BoundedText.h"

#include <gtest/gtest.h>

// Five bytes hold four characters and the terminator, so "abcde" is cut to "abcd" and reported as
// false. A null source counts as empty text that fitted.
TEST(BoundedText, CopyReportsWhetherTheWholeTextFitted) {
  char small[5];
  EXPECT_TRUE(CopyText(small, "abcd"));
  EXPECT_STREQ(small, "abcd");
  EXPECT_FALSE(CopyText(small, "abcde"));
  EXPECT_STREQ(small, "abcd");
  EXPECT_TRUE(CopyText(small, nullptr));
  EXPECT_STREQ(small, "");
}

TEST(BoundedText, AppendAndFormatStopAtTheEnd) {
  char buffer[8] = "ab";
  EXPECT_TRUE(AppendText(buffer, "cd"));
  // "abcd" plus six more characters needs eleven bytes; the eight here keep seven characters and
  // the terminator, so only "efg" is added.
  EXPECT_FALSE(AppendText(buffer, "efghij"));
  EXPECT_STREQ(buffer, "abcdefg");
  EXPECT_TRUE(FormatText(buffer, "%d", 1234567));
  EXPECT_FALSE(FormatText(buffer, "%d", 12345678));
  EXPECT_STREQ(buffer, "1234567");
}

TEST(BoundedText, PrefixAndFieldLength) {
  char out[10];
  CopyPrefix(out, "12345", 4);
  EXPECT_STREQ(out, "1234");
  const char field[4] = {'a', 'b', 'c', 'd'};  // no terminator inside the field
  EXPECT_EQ(FieldLength(field), 4u);
}
