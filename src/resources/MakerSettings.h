// The maker's name, address and web site, the program's identity beside its resources: the About
// box's lines and link, and the help page.
// Each text is here once, narrow for the program's calls and wide for the dialog tables.
#pragma once

#define TARVELLAN_MAKER_LINE_1 "Quenmark Games"
#define TARVELLAN_MAKER_LINE_2 "418 Alder Street"
#define TARVELLAN_MAKER_LINE_3 "Eastbrook, OR 97411"
#define TARVELLAN_MAKER_WEB_HOST "http://www.quenmark.example"
#define TARVELLAN_HELP_PAGE_PATH "/help/check.htm"

// The three lines under the version in the About box (controls 2505, 2506, 2507 of dialog 9).
constexpr char MAKER_LINE_1[] = TARVELLAN_MAKER_LINE_1;
constexpr char MAKER_LINE_2[] = TARVELLAN_MAKER_LINE_2;
constexpr char MAKER_LINE_3[] = TARVELLAN_MAKER_LINE_3;
constexpr wchar_t MAKER_LINE_1_W[] = L"" TARVELLAN_MAKER_LINE_1;
constexpr wchar_t MAKER_LINE_2_W[] = L"" TARVELLAN_MAKER_LINE_2;
constexpr wchar_t MAKER_LINE_3_W[] = L"" TARVELLAN_MAKER_LINE_3;

// The web site's host, with its scheme and without a closing "/".
constexpr char MAKER_WEB_HOST[] = TARVELLAN_MAKER_WEB_HOST;

// The maker's web address: the About box's link shows it (control 2220's text) and opens it.
// Kept short enough for the link's 104-unit control in its bold 13-pixel font.
constexpr char MAKER_WEB_ADDRESS[] = TARVELLAN_MAKER_WEB_HOST;
constexpr wchar_t MAKER_WEB_ADDRESS_W[] = L"" TARVELLAN_MAKER_WEB_HOST;

// The Help command's page: the host and this path.
constexpr char HELP_PAGE_PATH[] = TARVELLAN_HELP_PAGE_PATH;
constexpr char HELP_PAGE_ADDRESS[] = TARVELLAN_MAKER_WEB_HOST TARVELLAN_HELP_PAGE_PATH;
