/*
 * Turns the raw bytes of a statement into UTF-8 and reports which code page was taken and why.
 * DecodeStatementText runs its tests from the strongest evidence to the weakest: byte-order marks,
 * NULs at alternate bytes, pure ASCII, valid UTF-8, then letter counts that choose Windows-1250
 * over Windows-1252. The first test that holds picks the converter, so their order matters.
 * Converters build their output through AppendUtf8, while validation, repair and the way back to
 * Windows-1252 share one strict decoder, DecodeAt. No state is kept between calls.
 */
#include "import/TextDecoding.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Windows-1252's 0x80..0x9F; 0 where the code page leaves a byte undefined.
constexpr std::uint16_t HIGH_1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                         0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Windows-1250's 0x80..0xFF; 0 where the code page leaves a byte undefined.
constexpr std::uint16_t HIGH_1250[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// The code point of the sequence at text[i], its length in len; -1 for a malformed sequence.
long DecodeAt(std::string_view text, std::size_t i, std::size_t& len) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  // Set before any check, so a malformed sequence reports a length of 1. Callers that step by len
  // then move on by one byte and cannot stall.
  len = 1;
  if (lead < 0x80) return lead;
  std::size_t need;
  std::uint32_t cp;
  std::uint32_t min;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII; 0x80 to 0xBF
  // are continuation bytes and cannot lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3, cp = lead & 0x07, min = 0x10000;
  } else {
    return -1;
  }
  // The lead and its need continuation bytes must all fit. A 0xC3 as the last byte leaves 1 byte
  // with need 1, so it is malformed and nothing past the end is read.
  if (text.size() - i <= need) return -1;
  for (std::size_t k = 1; k <= need; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Shape alone is not enough: E0 80 80 decodes to 0, below its minimum of 0x800, and F4 90 80 80
  // gives 0x110000, past the last code point. Surrogate halves are refused too, as UTF-8 may not
  // carry them.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  len = need + 1;
  return static_cast<long>(cp);
}

// UTF-8 as it stands where it is well formed; a malformed byte is read as Windows-1252.
std::string RepairedUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t len = 0;
  for (std::size_t i = 0; i < bytes.size(); i += len) {
    if (DecodeAt(bytes, i, len) >= 0) {
      out.append(bytes, i, len);
    } else {
      // One byte is replaced and decoding resumes at the next. In "caf\xE9 1" the 0xE9 asks for
      // two continuation bytes, finds a space, and becomes é; the space is then read by itself.
      out += Windows1252ToUtf8(bytes.substr(i, 1));
    }
  }
  return out;
}

std::string WithoutNuls(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c != '\0') out += c;
  }
  return out;
}

// Text in UTF-16 shows NULs as the high bytes of its ASCII characters: at odd offsets in little
// endian, at even ones in big endian, and (nearly) never at the others.
bool LooksLikeUtf16(const std::string& bytes, bool& bigEndian) {
  // The first 8192 bytes, or 4096 pairs, are enough to judge by; an odd last byte is ignored.
  const std::size_t pairs = std::min<std::size_t>(bytes.size(), 8192) / 2;
  if (pairs < 2) return false;
  std::size_t evenNuls = 0, oddNuls = 0;
  for (std::size_t k = 0; k < pairs; ++k) {
    evenNuls += bytes[2 * k] == '\0';
    oddNuls += bytes[2 * k + 1] == '\0';
  }
  const auto dominant = [&](std::size_t many, std::size_t few) {
    // At least a quarter of the pairs must have a NUL on one side, with the other side below a
    // twentieth of that. Out of 100 pairs, 25 NULs at odd offsets pass with 1 at even offsets, but
    // not with 2.
    return many * 4 >= pairs && few * 20 < many;
  };
  if (dominant(oddNuls, evenNuls)) {
    bigEndian = false;
    return true;
  }
  if (dominant(evenNuls, oddNuls)) {
    bigEndian = true;
    return true;
  }
  return false;
}

// Bytes that are letters of Czech, Slovak or Hungarian in Windows-1250 but rare letters or
// undefined in Windows-1252 (ě ř ů Ť ť ď ň ő ű ľ and their capitals), and bytes that are common
// Western letters in 1252 but rare ones in 1250 (à ê ã ñ å æ). Danish ø alone is one marker, so
// it never makes 1250 on its own.
bool LooksLikeWindows1250(const std::string& bytes) {
  static constexpr unsigned char MARKERS_1250[] = {0xEC, 0xF8, 0xF9, 0xCC, 0xD8, 0xD9, 0x8D, 0x9D, 0xEF, 0xCF,
                                                   0xF2, 0xD2, 0xF5, 0xD5, 0xFB, 0xDB, 0xBE, 0xBC, 0x8F};
  static constexpr unsigned char MARKERS_1252[] = {0xE0, 0xC0, 0xEA, 0xCA, 0xE3, 0xC3,
                                                   0xF1, 0xD1, 0xE5, 0xC5, 0xE6, 0xC6};
  std::size_t counts[256] = {};
  // The cast matters where char is signed: a byte from 0x80 up would otherwise be a negative
  // index.
  for (const char c : bytes) ++counts[static_cast<unsigned char>(c)];
  std::size_t count1250 = 0, distinct1250 = 0, count1252 = 0;
  for (const unsigned char b : MARKERS_1250) {
    count1250 += counts[b];
    distinct1250 += counts[b] > 0;
  }
  for (const unsigned char b : MARKERS_1252) count1252 += counts[b];
  // ř and ů once each (0xF8, 0xF9) are two distinct markers, and 2 > 0 settles on 1250. A single à
  // (0xE0) beside them makes it 2 > 2, which fails and leaves the text to Windows-1252.
  return distinct1250 >= 2 && count1250 > 2 * count1252;
}

DecodedText Decoded(std::string text, const char* codePage, const char* reason) {
  DecodedText out;
  out.text = std::move(text);
  out.codePage = codePage;
  out.reason = reason;
  return out;
}

}  // namespace

// Writes the shortest form for cp: U+20AC becomes E2 82 AC. Surrogates and values above 0x10FFFF
// are not checked here, so callers must replace them first.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsValidUtf8(const std::string& bytes) {
  std::size_t len = 0;
  for (std::size_t i = 0; i < bytes.size(); i += len) {
    if (DecodeAt(bytes, i, len) < 0) return false;
  }
  return true;
}

bool HasNonAscii(const std::string& bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

std::string Windows1252ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const unsigned char b = static_cast<unsigned char>(c);
    // Only 0x80 to 0x9F need the table; every other Windows-1252 byte equals its code point. An
    // undefined byte such as 0x81 becomes U+FFFD.
    if (b >= 0x80 && b < 0xA0) {
      const std::uint16_t cp = HIGH_1252[b - 0x80];
      AppendUtf8(out, cp ? cp : 0xFFFD);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

// Bytes 0x80 to 0x9F stay control characters here: 0x80 gives U+0080, where Windows1252ToUtf8
// gives the euro sign.
std::string Latin1ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) AppendUtf8(out, static_cast<unsigned char>(c));
  return out;
}

std::string Utf8ToWindows1252(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t len = 0;
  for (std::size_t i = 0; i < text.size(); i += len) {
    const long cp = DecodeAt(text, i, len);
    if (cp < 0) {
      // One question mark for each malformed byte, since len is 1 here.
      out += '?';
    } else if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
    } else {
      char mapped = '?';
      for (int k = 0; k < 32; ++k) {
        // The table's zeros cannot match, because cp is at least 0x80 in this branch. U+0080 to
        // U+009F and characters outside the code page keep the question mark.
        if (HIGH_1252[k] == cp) mapped = static_cast<char>(0x80 + k);
      }
      out += mapped;
    }
  }
  return out;
}

std::string Windows1250ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const unsigned char b = static_cast<unsigned char>(c);
    // The table covers the whole upper half, as Windows-1250 also departs from Latin-1 above 0x9F:
    // 0xF8 is ř, not ø.
    if (b >= 0x80) {
      const std::uint16_t cp = HIGH_1250[b - 0x80];
      AppendUtf8(out, cp ? cp : 0xFFFD);
    } else {
      out += c;
    }
  }
  return out;
}

std::string Utf16ToUtf8(const std::string& bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  // Rounds down, so an odd last byte is dropped.
  const std::size_t units = bytes.size() / 2;
  const auto unit = [&](std::size_t k) -> std::uint32_t {
    const auto first = static_cast<unsigned char>(bytes[2 * k]);
    const auto second = static_cast<unsigned char>(bytes[2 * k + 1]);
    return bigEndian ? (first << 8) | second : (second << 8) | first;
  };
  for (std::size_t k = 0; k < units; ++k) {
    const std::uint32_t u = unit(k);
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units && unit(k + 1) >= 0xDC00 && unit(k + 1) <= 0xDFFF) {
      // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra step
      // of k then passes the second half.
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(k + 1) - 0xDC00));
      ++k;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      // A half without its partner uses up one unit, so the unit after it is still read.
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

// The caller must keep i below text.size(), as the first byte is read unchecked. Malformed input
// yields U+FFFD and moves i by one byte, so a loop over the text ends.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
  std::size_t len = 1;
  const long cp = DecodeAt(text, i, len);
  i += len;
  return cp < 0 ? 0xFFFD : static_cast<std::uint32_t>(cp);
}

DecodedText DecodeStatementText(const std::string& bytes) {
  const auto startsWith = [&](const char* mark) {
    return bytes.compare(0, std::char_traits<char>::length(mark), mark) == 0;
  };
  if (startsWith("\xEF\xBB\xBF")) {
    // The mark settles the code page even if some bytes after it are malformed; those are repaired
    // one by one.
    return Decoded(WithoutNuls(RepairedUtf8(bytes.substr(3))), "UTF-8", "byte-order mark");
  }
  if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF")) {
    const bool bigEndian = bytes[0] == '\xFE';
    return Decoded(WithoutNuls(Utf16ToUtf8(bytes.substr(2), bigEndian)),
                   bigEndian ? "UTF-16 BE" : "UTF-16 LE", "byte-order mark");
  }
  bool bigEndian = false;
  if (LooksLikeUtf16(bytes, bigEndian)) {
    std::string text = WithoutNuls(Utf16ToUtf8(bytes, bigEndian));
    // A mark at offset 0 was caught above, but one behind leading NUL units comes to the front
    // once WithoutNuls has dropped them.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return Decoded(std::move(text), bigEndian ? "UTF-16 BE" : "UTF-16 LE", "NULs at alternate bytes");
  }
  std::string text = WithoutNuls(bytes);
  // Tested before UTF-8 because plain ASCII is valid UTF-8 too and would be reported as that.
  if (!HasNonAscii(text)) return Decoded(std::move(text), "ASCII", "no byte above 127");
  if (IsValidUtf8(text)) return Decoded(std::move(text), "UTF-8", "valid UTF-8");
  if (LooksLikeWindows1250(text)) {
    return Decoded(Windows1250ToUtf8(text), "Windows-1250", "not UTF-8; Central European letters");
  }
  // The last resort, since this conversion gives some character for any byte.
  return Decoded(Windows1252ToUtf8(text), "Windows-1252", "not UTF-8");
}
