// The typed streams: their byte encodings, every failure code, and the texts the exceptions report.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/DeSerializer.h"
#include "data/ErrorReporter.h"
#include "data/Serializer.h"
#include "data/StreamExceptions.h"

namespace {
using Bytes = std::vector<unsigned char>;

// Keeps the reported lines in call order. Each text is copied into a std::string, so a line stays
// readable after the pointer handed to Report is gone.
class RecordingReporter : public ErrorReporter {
 public:
  void Report(const char* text, int32_t severity) override { lines.emplace_back(text, severity); }
  std::vector<std::pair<std::string, int32_t>> lines;
};

// Runs a read on the bytes and returns the code of the ExceptionsDeSerializer it throws, or -1.
template <typename Read>
int DeSerializerCode(const Bytes& bytes, Read read) {
  MemoryChannel channel(bytes.data(), bytes.size());
  DeSerializer in(channel);
  try {
    read(in);
  } catch (const ExceptionsDeSerializer& e) { return e.code; }
  // Reached only when the read returns normally. Since -1 is none of the codes the reads are
  // expected to throw, it can stand for success; an exception of another type is not caught here
  // and fails the test.
  return -1;
}
}  // namespace

TEST(Streams, ValuesAreLittleEndianWithoutPaddingOrTags) {
  MemoryChannel channel;
  Serializer out(channel);
  out.PutLong(-2);
  out.PutString("");
  out.PutString("ab");
  out.PutBool(true);
  out.PutBool(false);
  out.PutDouble(1.5);
  // The 30 bytes follow the calls above: four for -2, four zeros as the length of the empty text,
  // length 2 and two characters with no terminator, four for each boolean, and eight for 1.5.
  const Bytes expected = {0xFE, 0xFF, 0xFF, 0xFF, 0,    0,    0,    0, 2, 0, 0, 0, 'a', 'b',  0xB2,
                          0xFA, 0xB1, 0xFA, 0xD2, 0xBA, 0xD1, 0xBA, 0, 0, 0, 0, 0, 0,   0xF8, 0x3F};
  EXPECT_EQ(channel.bytes(), expected);

  // With no tags in the bytes, the reads must come in the order of the writes; another order would
  // take one value's bytes for another's.
  MemoryChannel back(expected.data(), expected.size());
  DeSerializer in(back);
  EXPECT_EQ(in.GetLong(), -2);
  EXPECT_EQ(in.GetString(), "");
  EXPECT_EQ(in.GetString(), "ab");
  EXPECT_TRUE(in.GetBool());
  EXPECT_FALSE(in.GetBool());
  EXPECT_EQ(in.GetDouble(), 1.5);
}

TEST(Streams, ReadingFailuresThrowTheirCodes) {
  // Four bytes are there, so the length is fine, but they match neither boolean pattern: code 4.
  // The two-byte boolean further down gets code 3 instead.
  EXPECT_EQ(DeSerializerCode({1, 0, 0, 0}, [](DeSerializer& in) { in.GetBool(); }), 4);
  EXPECT_EQ(DeSerializerCode({1, 2, 3}, [](DeSerializer& in) { in.GetLong(); }), 3);
  EXPECT_EQ(DeSerializerCode({1, 2, 3, 4, 5, 6, 7}, [](DeSerializer& in) { in.GetDouble(); }), 3);
  // Here even the four-byte length is missing, so the text read stops at its first step.
  EXPECT_EQ(DeSerializerCode({}, [](DeSerializer& in) { in.GetString(); }), 3);
  EXPECT_EQ(DeSerializerCode({1, 0}, [](DeSerializer& in) { in.GetBool(); }), 3);
  // A length that the rest cannot hold, or a negative one, is refused before anything is reserved.
  EXPECT_EQ(DeSerializerCode({5, 0, 0, 0, 'a', 'b', 'c', 'd'}, [](DeSerializer& in) { in.GetString(); }), 3);
  // The length reads as 2147483647, the largest positive 32-bit value, with no text bytes behind
  // it.
  EXPECT_EQ(DeSerializerCode({0xFF, 0xFF, 0xFF, 0x7F}, [](DeSerializer& in) { in.GetString(); }), 3);
  // Read as a signed value, this length is -1.
  EXPECT_EQ(DeSerializerCode({0xFF, 0xFF, 0xFF, 0xFF, 'a'}, [](DeSerializer& in) { in.GetString(); }), 3);
  // The counterpart that succeeds: the length equals the bytes left, so the bound is inclusive.
  EXPECT_EQ(DeSerializerCode({4, 0, 0, 0, 'a', 'b', 'c', 'd'}, [](DeSerializer& in) { in.GetString(); }), -1);
}

TEST(Streams, AFailedReadThrowsCodeTwo) {
  const Bytes bytes = {2, 0, 0, 0, 'a', 'b'};
  MemoryChannel channel(bytes.data(), bytes.size());
  // The bytes are complete and the length fits, so code 2 can come only from the failing second
  // read, not from the length check.
  channel.FailReadAt(2);  // the text's bytes
  DeSerializer in(channel);
  try {
    in.GetString();
    FAIL() << "no exception";
  } catch (const ExceptionsDeSerializer& e) { EXPECT_EQ(e.code, 2); }
}

TEST(Streams, WritingFailuresThrowTheirCodesAndPassThroughTextsAndBooleans) {
  struct Case {
    int failAt;
    bool shortWrite;
    int expectedCode;
  };
  // Both writes of a text are made to fail in both ways: an outright failure gives code 1, a short
  // write gives code 2, whichever write it hits.
  const Case cases[] = {{1, false, 1}, {1, true, 2}, {2, false, 1}, {2, true, 2}};
  for (const Case& c : cases) {
    MemoryChannel channel;
    channel.FailWriteAt(c.failAt, c.shortWrite);
    Serializer out(channel);
    int code = -1;
    try {
      out.PutString("text");  // write 1: the length, write 2: the bytes
    } catch (const ExceptionsSerializer& e) { code = e.code; }
    EXPECT_EQ(code, c.expectedCode) << c.failAt << c.shortWrite;
  }
  MemoryChannel channel;
  channel.FailWriteAt(1, false);
  Serializer out(channel);
  // Checks the exception type only; the code for a plain failed write is covered by the cases
  // above.
  EXPECT_THROW(out.PutBool(true), ExceptionsSerializer);
}

TEST(Streams, ExceptionsDescribeThemselvesAsPrefixThenMessage) {
  struct Case {
    // A reference to the base lets one table hold three exception classes without slicing. The
    // temporaries bound to it in the braces live as long as the array.
    const ExceptionBase& exception;
    const char* prefix;
    const char* message;
  };
  // Besides the known codes, each class gets a code outside its range, such as 3, 7, -1 or 2,
  // which must fall back to the unknown-problem text.
  const Case cases[] = {
      {ExceptionsSerializer(0), "ExceptionsSerializer Error: ", "Serializer: File not found."},
      {ExceptionsSerializer(1), "ExceptionsSerializer Error: ", "Serializer: WriteFile was not successful."},
      {ExceptionsSerializer(2),
       "ExceptionsSerializer Error: ", "Serializer: Number of bytes written not correct."},
      {ExceptionsSerializer(3), "ExceptionsSerializer Error: ", "Serializer unknown problem,"},
      {ExceptionsDeSerializer(0), "DeSerializerExceptions Error: ", "DeSerializer: File not found."},
      {ExceptionsDeSerializer(1), "DeSerializerExceptions Error: ", "DeSerializer: Invalid file size."},
      {ExceptionsDeSerializer(2), "DeSerializerExceptions Error: ", "DeSerializer: ReadFile not successful."},
      {ExceptionsDeSerializer(3),
       "DeSerializerExceptions Error: ", "DeSerializer: Number of bytes read is not correct."},
      {ExceptionsDeSerializer(4),
       "DeSerializerExceptions Error: ", "DeSerializer: Boolean value read is corrupted."},
      {ExceptionsDeSerializer(7), "DeSerializerExceptions Error: ", "Serializer unknown problem,"},
      {ExceptionsDeSerializer(-1), "DeSerializerExceptions Error: ", "Serializer unknown problem,"},
      {ExceptionsAcctInfoCreditCard(0),
       "ExceptionsInitialization Error: ", "Initialization: Version type is incorrect."},
      {ExceptionsAcctInfoCreditCard(1),
       "ExceptionsInitialization Error: ", "Initialization: Version number is incorrect."},
      {ExceptionsAcctInfoCreditCard(2),
       "ExceptionsInitialization Error: ", "Initialization class unknown problem,"},
  };
  for (const Case& c : cases) {
    RecordingReporter reporter;
    c.exception.Describe(reporter);
    // An assertion rather than an expectation, because the next lines index both entries and would
    // read past the end of a shorter list.
    ASSERT_EQ(reporter.lines.size(), 2u) << c.message;
    EXPECT_EQ(reporter.lines[0], std::make_pair(std::string(c.prefix), 0));
    EXPECT_EQ(reporter.lines[1], std::make_pair(std::string(c.message), 0));
  }
}
