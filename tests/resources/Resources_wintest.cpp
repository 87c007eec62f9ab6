// The compiled resources as the program loads them: the menu with its texts, ids, separators and
// check mark, the six accelerators in order, the icon's two sizes, the link cursor, the two
// 24-bit start-up pictures, the version and the manifest.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "resources/resource.h"

namespace {

// Reads the compiled resources out of the running test executable and compares them with values
// written out here, so the resources have to be linked into the test binary itself. The menu is
// flattened by a recursive walk into one string, which lets a single comparison cover text, ids,
// order, nesting and check marks. Most tests find or load a resource through the module handle;
// the version test goes by the executable's path and queries a block read from that file. The
// tests share no data and can run in any order.
HINSTANCE Module() { return GetModuleHandleA(nullptr); }

// One line per item, indented by depth: "text = id", "---" for a separator, "[x]" when checked.
void Outline(HMENU menu, int depth, std::string& out) {
  // GetMenuItemCount gives -1 on failure, so a bad handle adds no lines and the mismatch shows up
  // in the caller's comparison.
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[128] = "";
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    item.dwTypeData = text;
    // GetMenuItemInfoA reads cch as the buffer size and overwrites it with the text length. The
    // structure is therefore built anew for each item; reusing it would cut the next text to the
    // length of the previous one.
    item.cch = sizeof text;
    // A failed assertion returns from this call alone. A caller further up the recursion goes on
    // with its next item, and the outline lacks the lines not reached.
    ASSERT_TRUE(GetMenuItemInfoA(menu, i, TRUE, &item));
    out += std::string(depth * 2, ' ');
    if (item.fType & MFT_SEPARATOR) {
      out += "---\n";
      continue;
    }
    out += text;
    // A popup gets no id, since choosing it opens its submenu and sends no command. "&File" is
    // thus a bare line at depth 0, and its first item follows at depth 1 as "  Create &New
    // Account... = 1002".
    if (!item.hSubMenu) out += " = " + std::to_string(item.wID);
    if (item.fState & MFS_CHECKED) out += " [x]";
    out += "\n";
    if (item.hSubMenu) Outline(item.hSubMenu, depth + 1, out);
  }
}

TEST(Resources, MenuHasEveryItemInOrder) {
  HMENU menu = LoadMenuA(Module(), MAIN_MENU_NAME);
  ASSERT_NE(menu, nullptr);
  std::string outline;
  Outline(menu, 0, outline);
  // The outline holds its own copy of the texts, so the menu can go before the comparison. It is
  // attached to no window that would destroy it.
  DestroyMenu(menu);
  // The ids are plain numbers and not the constants from resource.h, so renumbering a command
  // there fails this test.
  EXPECT_EQ(outline,
            "&File\n"
            "  Create &New Account... = 1002\n"
            "  &Open Existing Account... = 1003\n"
            "  ---\n"
            "  &Delete Existing Account... = 1004\n"
            "  &Rename Open Account... = 1030\n"
            "  ---\n"
            "  &Export Account Data... = 1031\n"
            "  &Import Account Data... = 1032\n"
            "  ---\n"
            "  &Account Info... = 1038\n"
            "  ---\n"
            "  &Print... = 1007\n"
            "  ---\n"
            "  E&xit Tarvellan = 1023\n"
            "&Edit\n"
            "  &New Transaction = 1008\n"
            "  &Delete Transaction = 1009\n"
            "  &Undo Import = 1041\n"
            "  ---\n"
            "  &Find...\tCtrl+F = 1040\n"
            "  ---\n"
            "  &Insert Date\tAlt+D = 1017\n"
            "  ---\n"
            "  &Calculator\tF2 = 1022\n"
            "  ---\n"
            "  &Balance Tarvellan... = 1010\n"
            "&View\n"
            "  &Current = 1012 [x]\n"
            "  &All = 1011\n"
            "&Options\n"
            "  &Date Format\n"
            "    MM/DD/YY = 1026\n"
            "    DD/MM/YY = 1027\n"
            "    YY/MM/DD = 1028\n"
            "    YY/DD/MM = 1029\n"
            "  &Password Protect\n"
            "    Create Password... = 1035\n"
            "    Change Password... = 1036\n"
            "    Remove Password... = 1037\n"
            "&Help\n"
            "  &Tarvellan Help\tF1 = 1016\n"
            "  ---\n"
            "  &About... = 1000\n");
}

TEST(Resources, AcceleratorTableHasSixEntriesInOrder) {
  HACCEL table = LoadAcceleratorsA(Module(), MAKEINTRESOURCEA(ACCEL_TABLE_ID));
  ASSERT_NE(table, nullptr);
  // Two more slots than the six entries expected: a table that had grown would give a count of 7
  // or 8 and fail below, where an array of six would cut it off unnoticed.
  ACCEL entries[8] = {};
  int count = CopyAcceleratorTableA(table, entries, 8);
  DestroyAcceleratorTable(table);
  // Entries without FVIRTKEY match a character code, which differs between upper and lower case;
  // Alt+D therefore takes two entries, 'd' and 'D'.
  const ACCEL expected[] = {
      {FVIRTKEY, VK_F1, CMD_HELP},
      {FVIRTKEY, VK_F2, CMD_CALCULATOR},
      {FALT, 'd', CMD_INSERT_DATE},
      {FALT, 'D', CMD_INSERT_DATE},
      {0, 6, CMD_FIND},  // Ctrl+F as the typed character
      {FVIRTKEY | FCONTROL, 'F', CMD_FIND},
  };
  // This has to stop the test, because the loop uses count to index expected, which has six
  // elements.
  ASSERT_EQ(count, 6);
  for (int i = 0; i < count; ++i) {
    // FNOINVERT is masked off because it concerns menu highlighting and has no say in which key
    // fires the command.
    EXPECT_EQ(entries[i].fVirt & ~FNOINVERT, expected[i].fVirt) << "entry " << i;
    EXPECT_EQ(entries[i].key, expected[i].key) << "entry " << i;
    EXPECT_EQ(entries[i].cmd, expected[i].cmd) << "entry " << i;
  }
}

TEST(Resources, IconHasBothSizesAndLoads) {
  HRSRC group = FindResourceA(Module(), MAIN_ICON_NAME, RT_GROUP_ICON);
  ASSERT_NE(group, nullptr);
  auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(Module(), group)));
  ASSERT_NE(directory, nullptr);
  WORD count = 0;
  // The count is the third 16-bit field of the group header, hence offset 4, and the entries start
  // right after it at offset 6.
  std::memcpy(&count, directory + 4, sizeof count);
  bool sizes[2] = {false, false};
  for (WORD i = 0; i < count; ++i) {
    // For i = 1 the index is 6 + 14 = 20, the width byte of the second entry.
    BYTE width = directory[6 + 14 * i];  // GRPICONDIRENTRY: 14 bytes, width first
    if (width == 16) sizes[0] = true;
    if (width == 32) sizes[1] = true;
  }
  EXPECT_TRUE(sizes[0] && sizes[1]) << "the icon needs a 16x16 and a 32x32 image";
  // LoadImageA scales another image when the wanted size is missing, so a successful load at 16 or
  // 32 proves little by itself. The directory check above shows that both sizes are really stored.
  for (int size : {16, 32}) {
    HICON icon = static_cast<HICON>(LoadImageA(Module(), MAIN_ICON_NAME, IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr) << size;
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    // GetIconInfo hands out bitmaps that the caller must delete. Without a colour bitmap this call
    // fails, colour stays zeroed and the width check reports it.
    GetObjectA(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

// The hot spot must lie on the drawn hand (not on a transparent pixel), or clicks land beside
// where the user points.
TEST(Resources, HandCursorLoadsWithItsHotSpotOnTheHand) {
  HCURSOR cursor =
      static_cast<HCURSOR>(LoadImageA(Module(), HAND_CURSOR_NAME, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
  ASSERT_NE(cursor, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(cursor, &info));
  EXPECT_FALSE(info.fIcon);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, info.hbmMask);  // a monochrome cursor: AND mask on top
  // A 0 bit in the AND mask is drawn as black and marks a pixel the cursor covers; a 1 bit lets
  // the screen show through. With the AND mask in the top half, the hot spot's y needs no offset.
  // A hot spot outside the bitmap gives CLR_INVALID and fails as well.
  EXPECT_EQ(GetPixel(dc, info.xHotspot, info.yHotspot), RGB(0, 0, 0))
      << "hot spot " << info.xHotspot << "," << info.yHotspot << " is transparent";
  // The mask must leave the device context first, since a bitmap still selected into one cannot be
  // deleted.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  DestroyCursor(cursor);
}

TEST(Resources, StartupPicturesAre24BitsAtTheirSizes) {
  struct Picture {
    const char* name;
    LONG width, height;
  };
  for (const Picture& p : {Picture{INTRO_BITMAP_NAME, 291, 162}, Picture{BANNER_BITMAP_NAME, 320, 50}}) {
    // LR_CREATEDIBSECTION keeps the stored colour depth; without it the bitmap would be converted
    // to suit the display and the 24 bits could not be checked.
    HBITMAP bitmap =
        static_cast<HBITMAP>(LoadImageA(Module(), p.name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(bitmap, nullptr) << p.name;
    DIBSECTION dib{};
    // GetObjectA fills a whole DIBSECTION for a DIB section alone; for another bitmap it returns
    // the smaller size of a BITMAP, which fails here.
    ASSERT_EQ(GetObjectA(bitmap, sizeof dib, &dib), static_cast<int>(sizeof dib)) << p.name;
    EXPECT_EQ(dib.dsBm.bmWidth, p.width) << p.name;
    EXPECT_EQ(dib.dsBm.bmHeight, p.height) << p.name;
    EXPECT_EQ(dib.dsBmih.biBitCount, 24) << p.name;
    DeleteObject(bitmap);
  }
}

// The version block's string for a name, as Explorer's Details tab reads it.
std::string VersionString(const std::vector<BYTE>& block, const char* name) {
  char* value = nullptr;
  UINT length = 0;
  // One language and code page table is searched, so a string stored under a different key comes
  // back as "" and fails the comparison.
  const std::string query = std::string("\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length)) return "";
  // The reported length can include the terminating zero, which strnlen leaves out. The result is
  // a copy, as value points into block.
  return std::string(value, strnlen(value, length));
}

TEST(Resources, VersionIs409WithTheProductAndFileDescription) {
  char path[MAX_PATH] = "";
  ASSERT_NE(GetModuleFileNameA(nullptr, path, sizeof path), 0u);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
  ASSERT_NE(size, 0u);
  std::vector<BYTE> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixedLength = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedLength));
  // MAKELONG takes the low word first: major 4 in the high word and minor 9 in the low word give
  // 0x00040009, the numeric form of "4.09".
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(9, 4));
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(9, 4));
  EXPECT_EQ(VersionString(block, "ProductName"), "Tarvellan");
  EXPECT_EQ(VersionString(block, "FileDescription"), "Tarvellan checking account register");
  EXPECT_EQ(VersionString(block, "FileVersion"), "4.09");
  EXPECT_EQ(VersionString(block, "CompanyName"), "Quenmark Games");
  EXPECT_EQ(VersionString(block, "LegalCopyright"), "Copyright \xA9 2025 Quenmark Games");
}

BOOL CALLBACK CountManifest(HMODULE, LPCSTR, LPSTR name, LONG_PTR ids) {
  // For a resource with a numeric id, the name pointer carries the number itself and points to no
  // text, so it is stored as an integer and not read as a string. Returning TRUE keeps the
  // enumeration going, which brings a second manifest to light.
  reinterpret_cast<std::vector<ULONG_PTR>*>(ids)->push_back(reinterpret_cast<ULONG_PTR>(name));
  return TRUE;
}

// One manifest, the one Windows reads at process start (id 1): it runs the program as the user
// who starts it, names the Windows versions, and asks for neither the themed common controls nor
// DPI awareness, which would change the fixed layout's look.
TEST(Resources, ManifestRunsAsInvokerWithoutThemesOrDpiAwareness) {
  std::vector<ULONG_PTR> ids;
  EnumResourceNamesA(Module(), RT_MANIFEST, CountManifest, reinterpret_cast<LONG_PTR>(&ids));
  // Comparing the whole list fails for no manifest, for two, and for one under another id.
  ASSERT_EQ(ids, std::vector<ULONG_PTR>{1});
  HRSRC found = FindResourceA(Module(), MAKEINTRESOURCEA(1), RT_MANIFEST);
  ASSERT_NE(found, nullptr);
  const char* data = static_cast<const char*>(LockResource(LoadResource(Module(), found)));
  // Resource data has no terminating zero, so the length must come from SizeofResource.
  const std::string manifest(data, SizeofResource(Module(), found));
  // The search is for exact text: reordered attributes or other spacing would fail although the
  // XML meant the same.
  EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"),
            std::string::npos);
  for (const char* id : {"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"})
    EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + id + "\"/>"), std::string::npos) << id;
  // The search covers the whole text, XML comments included, so even a mention of one of these
  // words fails. "dpiAware" also matches inside "dpiAwareness".
  for (const char* absent : {"Common-Controls", "dependentAssembly", "dpiAware", "dpiAwareness"})
    EXPECT_EQ(manifest.find(absent), std::string::npos) << absent;
}

}  // namespace
