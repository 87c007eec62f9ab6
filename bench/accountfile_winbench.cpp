// Opening (read and parse into the register) and saving (the whole file through the temporary
// file) of account files of 1,000 to 100,000 rows, each beside the raw cost of the same bytes:
// one ReadFile of the file, and one WriteFile plus flush.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/AccountFile.h"
#include "data/AccountFileCore.h"
#include "data/TransactionList.h"
#include "framework/UserSeam.h"

namespace {
// Odd, so that a sorted list of times has an exact middle: with 7 runs, times[7 / 2] is times[3],
// with three times before it and three after.
constexpr int RUNS = 7;

// Answers IDOK at once, so a message raised through the seam lands in the console and no run waits
// for a click.
int PrintMessage(HWND, const char* text, const char* title, UINT) {
  std::printf("message: %s: %s\n", title, text);
  return IDOK;
}

// The counter's frequency doesn't change while the system runs, so it is queried on the first call
// only. The value has no meaning by itself; callers subtract two of them.
double NowMs() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Times whole calls of work, so anything its lambda allocates or clears counts too. The median
// keeps one slow run from moving the figure.
template <typename Work>
double MedianMs(Work work) {
  std::vector<double> times;
  for (int i = 0; i < RUNS; ++i) {
    const double start = NowMs();
    work();
    times.push_back(NowMs() - start);
  }
  std::sort(times.begin(), times.end());
  return times[RUNS / 2];
}

// Values depend on i alone, so each run of the program measures the same rows. Days stop at 28,
// which every month has: row 27 gets 20090428 and row 28 gets 20090501.
void FillRegister(TransactionList& list, int rows) {
  for (int i = 0; i < rows; ++i) {
    TransactionRecord& r = *list.AppendEmpty()->record;
    std::snprintf(r.dateKey, sizeof r.dateKey, "2009%02d%02d", 1 + i % 12, 1 + i % 28);
    r.year = 2009;
    r.dayOfYear = static_cast<uint16_t>(1 + i % 365);
    std::snprintf(r.numText, sizeof r.numText, "%d", i % 10000);
    r.numValue = static_cast<uint16_t>(i % 10000);
    std::snprintf(r.description, sizeof r.description, "Transaction number %d", i);
    // Rows 0, 3, 6 and so on are deposits and the others payments, so a row has exactly one amount
    // that isn't zero.
    r.payment = (i % 3) ? 12.34 : 0;
    r.deposit = (i % 3) ? 0 : 56.78;
  }
}

// Reads at most buffer.size() bytes, so the caller sizes the buffer to the file first.
void RawRead(const char* path, std::vector<unsigned char>& buffer) {
  HANDLE h = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD read = 0;
  ReadFile(h, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr);
  CloseHandle(h);
}

// The flush puts the trip to the disk into the time; without it WriteFile could return with the
// bytes still in the system's cache.
void RawWrite(const char* path, const std::vector<unsigned char>& bytes) {
  HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  FlushFileBuffers(h);
  CloseHandle(h);
}

// folder must end in a backslash, as the file names are joined straight onto it.
void Measure(const std::string& folder, int rows) {
  const std::string path = folder + "bench.TVL";
  const std::string rawPath = folder + "raw.TVL";
  ACCOUNTDATA header{};
  header.fileMark = ACCOUNT_FILE_MARK;
  std::strcpy(header.accountName, "Benchmark");
  TransactionList source;
  FillRegister(source, rows);
  std::vector<unsigned char> bytes;
  BuildAccountFileBytes(header, source, bytes);

  // Has to come before the reads below, which open the bench.TVL it leaves behind.
  const double save = MedianMs([&] { WriteAccountFile(path.c_str(), header, source); });
  const double rawWrite = MedianMs([&] { RawWrite(rawPath.c_str(), bytes); });

  // Allocated outside the timing and reused by every run, so rawRead holds no memory cost.
  std::vector<unsigned char> buffer(bytes.size());
  const double rawRead = MedianMs([&] { RawRead(path.c_str(), buffer); });
  // The first open into a register takes its memory fresh, as the same read into a fresh buffer.
  const double rawReadFresh = MedianMs([&] {
    std::vector<unsigned char> fresh(bytes.size());
    RawRead(path.c_str(), fresh);
  });
  // Written out rather than passed to MedianMs, so that the new list is built before the clock
  // starts and destroyed after it stops.
  std::vector<double> firstOpens;
  for (int i = 0; i < RUNS; ++i) {
    TransactionList fresh;
    ACCOUNTDATA read{};
    const double start = NowMs();
    ReadAccountFile(path.c_str(), read, fresh);
    firstOpens.push_back(NowMs() - start);
  }
  std::sort(firstOpens.begin(), firstOpens.end());
  const double firstOpen = firstOpens[RUNS / 2];
  // The program has one register for the whole run: opening closes the account (Clear) and reads.
  static TransactionList theRegister;
  // Clear is inside the timing, and the first run at each larger size also clears the rows of the
  // size before.
  const double open = MedianMs([&] {
    theRegister.Clear();
    ACCOUNTDATA read{};
    ReadAccountFile(path.c_str(), read, theRegister);
  });
  // The register still holds the last run's rows here, so a read that came up short shows as a
  // wrong count.
  if (theRegister.Count() != static_cast<std::size_t>(rows))
    std::printf("wrong row count %zu\n", theRegister.Count());

  std::printf(
      "%6d rows (%8zu bytes): open %8.2f ms, raw read  %8.2f ms, ratio %5.2f; first open %8.2f ms, "
      "raw read into a fresh buffer %8.2f ms, ratio %5.2f\n",
      rows, bytes.size(), open, rawRead, open / rawRead, firstOpen, rawReadFresh, firstOpen / rawReadFresh);
  std::printf("%6d rows (%8zu bytes): save %8.2f ms, raw write %8.2f ms, ratio %5.2f\n", rows, bytes.size(),
              save, rawWrite, save / rawWrite);
  // Both files must go before main's RemoveDirectoryA, which removes only an empty folder.
  DeleteFileA(path.c_str());
  DeleteFileA(rawPath.c_str());
}
}  // namespace

int main() {
  // Set before the first Measure, so it covers every save and open.
  g_MessageBoxSeam = PrintMessage;
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  // GetTempPathA's result already ends in a backslash, and the process id keeps two runs at the
  // same time in separate folders.
  const std::string folder = std::string(temp) + "tvl-bench-" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  std::printf("Account file open and save, median of %d runs (targets on 100000 rows: ratios <= 2)\n", RUNS);
  for (int rows : {1000, 10000, 100000}) Measure(folder, rows);
  RemoveDirectoryA(folder.c_str());
  return 0;
}
