// The files of the example account: name Savings, ending balance 1,234.56, statement date
// 12/1/09. Written out byte by byte, independently of the code that builds them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace savings_example {

inline void Put(std::vector<std::uint8_t>& bytes, std::size_t at, std::vector<std::uint8_t> part) {
  for (std::size_t i = 0; i < part.size(); ++i) bytes[at + i] = part[i];
}

const std::vector<std::uint8_t> BALANCE_1234_56 = {0x0A, 0xD7, 0xA3, 0x70, 0x3D, 0x4A, 0x93, 0x40};
const std::vector<std::uint8_t> KEY_20091201 = {'2', '0', '0', '9', '1', '2', '0', '1', 0};
const std::vector<std::uint8_t> YEAR_2009_DAY_335 = {0xD9, 0x07, 0x4F, 0x01};

// CHECK1.TVL after the account was created: the header and the "OPENING BALANCE" row.
inline std::vector<std::uint8_t> AccountFile() {
  std::vector<std::uint8_t> bytes(256, 0);
  Put(bytes, 0, {0xFE, 0x00, 'S', 'a', 'v', 'i', 'n', 'g', 's'});
  Put(bytes, 91, BALANCE_1234_56);
  Put(bytes, 99, KEY_20091201);
  Put(bytes, 108, YEAR_2009_DAY_335);
  Put(bytes, 128 + 0, {'R', 0});
  Put(bytes, 128 + 2, KEY_20091201);
  Put(bytes, 128 + 11, YEAR_2009_DAY_335);
  Put(bytes, 128 + 22, {'O', 'P', 'E', 'N', 'I', 'N', 'G', ' ', 'B', 'A', 'L', 'A', 'N', 'C', 'E'});
  Put(bytes, 128 + 120, BALANCE_1234_56);  // the deposit; the payment at 112 stays zero
  return bytes;
}

// CHECK1I.TVL: the version text and number, then seven empty texts.
inline std::vector<std::uint8_t> AccountInfoFile() {
  std::vector<std::uint8_t> bytes(44, 0);
  Put(bytes, 0, {8, 0, 0, 0, 'V', 'E', 'L', 'D', 'R', 'A', 'M', 'X', 0xCD, 0xAB, 0x11, 0xEF});
  return bytes;
}

}  // namespace savings_example
