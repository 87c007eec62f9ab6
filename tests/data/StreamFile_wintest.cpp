// The typed streams on real files: values written through a temporary file and read back, and
// the exceptions of a file that cannot be opened, created or read to the end.
#include "data/StreamFile.h"

#include <string>

#include "data/DeSerializer.h"
#include "data/FileTestSupport.h"
#include "data/Serializer.h"
#include "data/StreamExceptions.h"

using filetest::Bytes;

namespace {
class StreamFileTest : public filetest::FileTest {
 protected:
  // The code of the exception of type E that work throws, -1 when it throws none.
  template <typename E, typename Work>
  static int CodeOf(Work work) {
    try {
      work();
    } catch (const E& e) { return e.code; }
    return -1;
  }
};
}  // namespace

TEST_F(StreamFileTest, ValuesGoThroughTheFileAndComeBack) {
  const std::string path = PathOf("CHECK1I.TVL");
  {
    StreamFile file;
    file.CreateForWriting(path.c_str());
    Serializer out(file);
    out.PutString("VELDRAMX");
    out.PutLong(-7);
    out.PutBool(false);
    out.PutDouble(0.25);
    file.Commit();
  }
  const Bytes expected = {8,    0,    0,    0,    'V',  'E',  'L', 'D', 'R', 'A', 'M', 'X', 0xF9, 0xFF,
                          0xFF, 0xFF, 0xD2, 0xBA, 0xD1, 0xBA, 0,   0,   0,   0,   0,   0,   0xD0, 0x3F};
  EXPECT_EQ(filetest::ReadAll(path), expected);
  EXPECT_EQ(filetest::ListFolder(folder), std::vector<std::string>{"CHECK1I.TVL"});

  StreamFile file;
  file.OpenForReading(path.c_str());
  EXPECT_EQ(file.Size(), static_cast<int32_t>(expected.size()));
  DeSerializer in(file);
  EXPECT_EQ(in.GetString(), "VELDRAMX");
  EXPECT_EQ(in.GetLong(), -7);
  EXPECT_FALSE(in.GetBool());
  EXPECT_EQ(in.GetDouble(), 0.25);
  EXPECT_EQ(CodeOf<ExceptionsDeSerializer>([&] { in.GetLong(); }), 3);  // at the end: a short read
}

TEST_F(StreamFileTest, FilesThatCannotBeOpenedOrCreatedThrowCodeZero) {
  StreamFile reader;
  EXPECT_EQ(CodeOf<ExceptionsDeSerializer>([&] { reader.OpenForReading(PathOf("none.TVL").c_str()); }), 0);
  StreamFile writer;
  EXPECT_EQ(CodeOf<ExceptionsSerializer>([&] { writer.CreateForWriting(PathOf("missing\\X.TVL").c_str()); }),
            0);
  EXPECT_TRUE(filetest::ListFolder(folder).empty());
}

TEST_F(StreamFileTest, ThreeBytesLeftForALongIsAShortRead) {
  const std::string path = PathOf("short.TVL");
  filetest::WriteAll(path, {1, 0, 0, 0, 9, 9, 9});
  StreamFile file;
  file.OpenForReading(path.c_str());
  DeSerializer in(file);
  EXPECT_EQ(in.GetLong(), 1);
  EXPECT_EQ(CodeOf<ExceptionsDeSerializer>([&] { in.GetLong(); }), 3);
}

TEST_F(StreamFileTest, AWriteLeftUncommittedLeavesTheOldFileAndNoTemporaryFile) {
  const std::string path = PathOf("CHECK1I.TVL");
  const Bytes old = {4, 0, 0, 0, 'o', 'l', 'd', '!'};
  filetest::WriteAll(path, old);
  {
    StreamFile file;
    file.CreateForWriting(path.c_str());
    Serializer out(file);
    out.PutString("new text that a failure stops");
  }
  EXPECT_EQ(filetest::ReadAll(path), old);
  EXPECT_EQ(filetest::ListFolder(folder), std::vector<std::string>{"CHECK1I.TVL"});
}
