#include "base/PowersOfTen.h"

#include <limits>

namespace {

// Correctly rounded 64-bit significands, written as hexadecimal so that no decimal parsing
// (and no product of rounded factors) comes between the table and the value.

// 10^n, n = 0..31.
constexpr long double Units[32] = {
  0x8000000000000000P-63L, 0xA000000000000000P-60L,  // 1e0
  0xC800000000000000P-57L, 0xFA00000000000000P-54L,  // 1e2
  0x9C40000000000000P-50L, 0xC350000000000000P-47L,  // 1e4
  0xF424000000000000P-44L, 0x9896800000000000P-40L,  // 1e6
  0xBEBC200000000000P-37L, 0xEE6B280000000000P-34L,  // 1e8
  0x9502F90000000000P-30L, 0xBA43B74000000000P-27L,  // 1e10
  0xE8D4A51000000000P-24L, 0x9184E72A00000000P-20L,  // 1e12
  0xB5E620F480000000P-17L, 0xE35FA931A0000000P-14L,  // 1e14
  0x8E1BC9BF04000000P-10L, 0xB1A2BC2EC5000000P-7L,  // 1e16
  0xDE0B6B3A76400000P-4L, 0x8AC7230489E80000P+0L,  // 1e18
  0xAD78EBC5AC620000P+3L, 0xD8D726B7177A8000P+6L,  // 1e20
  0x878678326EAC9000P+10L, 0xA968163F0A57B400P+13L,  // 1e22
  0xD3C21BCECCEDA100P+16L, 0x84595161401484A0P+20L,  // 1e24
  0xA56FA5B99019A5C8P+23L, 0xCECB8F27F4200F3AP+26L,  // 1e26
  0x813F3978F8940984P+30L, 0xA18F07D736B90BE5P+33L,  // 1e28
  0xC9F2C9CD04674EDFP+36L, 0xFC6F7C4045812296P+39L,  // 1e30
};

// 10^(32 * n), n = 0..15.
constexpr long double Thirties[16] = {
  0x8000000000000000P-63L, 0x9DC5ADA82B70B59EP+43L,  // 1e0
  0xC2781F49FFCFA6D5P+149L, 0xEFB3AB16C59B14A3P+255L,  // 1e64
  0x93BA47C980E98CE0P+362L, 0xB616A12B7FE617AAP+468L,  // 1e128
  0xE070F78D3927556BP+574L, 0x8A5296FFE33CC930P+681L,  // 1e192
  0xAA7EEBFB9DF9DE8EP+787L, 0xD226FC195C6A2F8CP+893L,  // 1e256
  0x81842F29F2CCE376P+1000L, 0x9FA42700DB900AD2P+1106L,  // 1e320
  0xC4C5E310AEF8AA17P+1212L, 0xF28A9C07E9B09C59P+1318L,  // 1e384
  0x957A4AE1EBF7F3D4P+1425L, 0xB83ED8DC0795A262P+1531L,  // 1e448
};

// 10^(512 * n), n = 0..9; 10^5120 is beyond the extended range.
constexpr long double FiveTwelves[10] = {
  0x8000000000000000P-63L, 0xE319A0AEA60E91C7P+1637L,  // 1e0
  0xC976758681750C17P+3338L, 0xB2B8353B3993A7E4P+5039L,  // 1e1024
  0x9E8B3B5DC53D5DE5P+6740L, 0x8CA554C020A1F0A6P+8441L,  // 1e2048
  0xF9895D25D88B5A8BP+10141L, 0xDD5DC8A2BF27F3F8P+11842L,  // 1e3072
  0xC46052028A20979BP+13543L, 0xAE3511626ED559F0P+15244L,  // 1e4096
};

}  // namespace

long double ScaleByPowerOfTen(long double value, int power)
{
  const bool divide = power < 0;
  // Written this way so that the most negative int cannot overflow on negation.
  const unsigned magnitude = divide ? 0u - static_cast<unsigned>(power) : static_cast<unsigned>(power);
  if (magnitude >= 5120) {
    if (divide || value == 0.0L)
      return value * 0.0L;
    return value * std::numeric_limits<long double>::infinity();
  }
  const long double factors[3] = {Units[magnitude % 32], Thirties[(magnitude / 32) % 16],
                                  FiveTwelves[magnitude / 512]};
  for (const long double factor : factors)
    value = divide ? value / factor : value * factor;
  return value;
}
