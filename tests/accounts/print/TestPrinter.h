// A PostScript printer for the print tests, in the test's Wine prefix: Wine's PostScript driver
// with the generic PPD kept beside this file, as the default printer, on a port whose jobs
// Wine's spooler writes into a file (HKCU\Software\Wine\Printing\Spooler maps the port to it).
#pragma once
#include <windows.h>
#include <winspool.h>

#include <string>
#include <vector>

namespace test_printer {

constexpr char PRINTER_NAME[] = "Tarvellan Test Printer";
constexpr char DRIVER_NAME[] = "Tarvellan Test PostScript";
constexpr char PPD_NAME[] = "TarvellanTest.ppd";
constexpr char PORT[] = "LPT1:";
constexpr char SPOOLER_KEY[] = "Software\\Wine\\Printing\\Spooler";

// The PPD of the tests (TARVELLAN_SOURCE_DIR\tests\accounts\print\TestPrinter.ppd).
inline std::string PpdSource() {
  return std::string(TARVELLAN_TESTS_DIR) + "\\accounts\\print\\TestPrinter.ppd";
}

// The Unix path Wine's spooler writes to for a DOS path ("" when Wine does not say).
inline std::string UnixPathOf(const std::string& dosPath) {
  using ToUnix = char*(CDECL*)(LPCWSTR);
  const auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (toUnix == nullptr) return "";
  wchar_t wide[MAX_PATH] = L"";
  MultiByteToWideChar(CP_ACP, 0, dosPath.c_str(), -1, wide, MAX_PATH);
  char* unix = toUnix(wide);
  if (unix == nullptr) return "";
  std::string path = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return path;
}

// Installs the printer once per prefix and makes it the default; every job printed on it
// from now on is written to outputPath (a DOS path; the file is replaced by each job). Returns
// what went wrong, "" when the printer is ready.
inline std::string InstallPrinter(const std::string& outputPath) {
  char folder[MAX_PATH] = "";
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder,
                                  &needed))
    return "no printer driver folder";
  // The driver's data file is looked for in the driver folder, where AddPrinterDriver leaves it.
  if (!CopyFileA(PpdSource().c_str(), (std::string(folder) + "\\" + PPD_NAME).c_str(), FALSE))
    return "the PPD " + PpdSource() + " could not be copied";
  DRIVER_INFO_3A driver = {};
  driver.cVersion = 3;
  driver.pName = const_cast<char*>(DRIVER_NAME);
  driver.pDriverPath = const_cast<char*>("wineps.drv");
  driver.pDataFile = const_cast<char*>(PPD_NAME);
  driver.pConfigFile = const_cast<char*>("wineps.drv");
  if (!AddPrinterDriverA(nullptr, 3, reinterpret_cast<BYTE*>(&driver)) &&
      GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED)
    return "AddPrinterDriver failed: " + std::to_string(GetLastError());
  PRINTER_INFO_2A printer = {};
  printer.pPrinterName = const_cast<char*>(PRINTER_NAME);
  printer.pPortName = const_cast<char*>(PORT);
  printer.pDriverName = const_cast<char*>(DRIVER_NAME);
  printer.pPrintProcessor = const_cast<char*>("WinPrint");
  printer.pDatatype = const_cast<char*>("RAW");
  printer.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  HANDLE added = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
  if (added != nullptr) ClosePrinter(added);
  else if (GetLastError() != ERROR_PRINTER_ALREADY_EXISTS)
    return "AddPrinter failed: " + std::to_string(GetLastError());
  if (!SetDefaultPrinterA(PRINTER_NAME)) return "SetDefaultPrinter failed";

  const std::string unixPath = UnixPathOf(outputPath);
  if (unixPath.empty()) return "no Unix path for " + outputPath;
  HKEY key = nullptr;
  if (RegCreateKeyA(HKEY_CURRENT_USER, SPOOLER_KEY, &key) != ERROR_SUCCESS) return "no spooler key";
  const LONG set = RegSetValueExA(key, PORT, 0, REG_SZ, reinterpret_cast<const BYTE*>(unixPath.c_str()),
                                  static_cast<DWORD>(unixPath.size() + 1));
  RegCloseKey(key);
  return set == ERROR_SUCCESS ? "" : "the spooler's port could not be set";
}

inline std::string ReadText(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "";
  std::string text(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  if (!text.empty()) ReadFile(file, &text[0], static_cast<DWORD>(text.size()), &read, nullptr);
  CloseHandle(file);
  text.resize(read);
  return text;
}

// Ghostscript's text of a PostScript file, one text per page; runs gs (a Unix program, which
// Wine starts but cannot wait for: a marker file says when it is done). Empty when it failed.
inline std::vector<std::string> PagesOfPostScript(const std::string& postScript,
                                                  const std::string& workFolder) {
  const std::string unixPs = UnixPathOf(postScript);
  const std::string unixWork = UnixPathOf(workFolder);
  if (unixPs.empty() || unixWork.empty()) return {};
  const std::string done = workFolder + "\\gs.done";
  DeleteFileA(done.c_str());
  std::string command = "/bin/sh -c \"gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=txtwrite -sOutputFile='" +
                        unixWork + "/page-%d.txt' '" + unixPs + "' >/dev/null 2>&1; echo $? >'" + unixWork +
                        "/gs.status'; mv '" + unixWork + "/gs.status' '" + unixWork + "/gs.done'\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return {};
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  for (int waited = 0; GetFileAttributesA(done.c_str()) == INVALID_FILE_ATTRIBUTES; waited += 20) {
    if (waited > 30000) return {};
    Sleep(20);
  }
  if (ReadText(done) != "0\n") return {};
  std::vector<std::string> pages;
  for (int page = 1;; ++page) {
    const std::string path = workFolder + "\\page-" + std::to_string(page) + ".txt";
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) break;
    pages.push_back(ReadText(path));
    DeleteFileA(path.c_str());
  }
  return pages;
}

}  // namespace test_printer
