// Writes the sample account SAMPLE.TVL at build time: make_sample_account <output file>. The
// file is written beside its place first and renamed over it, so a failed run leaves no half file.
#include <cstdio>
#include <string>
#include <vector>

#include "SampleAccount.h"

namespace {
bool WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sample_account <output file>\n");
    return 2;
  }
  std::vector<unsigned char> bytes;
  if (!BuildSampleAccount(bytes)) {
    std::fprintf(stderr, "make_sample_account: a row of the sample is not a register row\n");
    return 1;
  }
  const std::string path = argv[1];
  const std::string part = path + ".part";
  if (!WriteWhole(part, bytes) || std::rename(part.c_str(), path.c_str()) != 0) {
    std::remove(part.c_str());
    std::fprintf(stderr, "make_sample_account: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
