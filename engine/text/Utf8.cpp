#include "engine/text/Utf8.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The lead byte fixes the length and, for a few leads, a narrower range for the second byte;
// that narrower range is what rules out overlongs, surrogates and code points above U+10FFFF.
struct LeadRule {
    std::size_t length;
    unsigned char secondMin;
    unsigned char secondMax;
    char32_t leadBits;
};

LeadRule RuleForLead(unsigned char lead) {
    if (lead < 0x80) return {1, 0, 0, lead};
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF, char32_t(lead & 0x1F)};
    if (lead == 0xE0) return {3, 0xA0, 0xBF, char32_t(lead & 0x0F)};
    if (lead == 0xED) return {3, 0x80, 0x9F, char32_t(lead & 0x0F)};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF, char32_t(lead & 0x0F)};
    if (lead == 0xF0) return {4, 0x90, 0xBF, char32_t(lead & 0x07)};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF, char32_t(lead & 0x07)};
    if (lead == 0xF4) return {4, 0x80, 0x8F, char32_t(lead & 0x07)};
    return {0, 0, 0, 0};  // never a lead byte
}

}  // namespace

Utf8Step ReadUtf8(std::string_view bytes, std::size_t position) {
    const auto lead = static_cast<unsigned char>(bytes[position]);
    const LeadRule rule = RuleForLead(lead);
    if (rule.length == 0) return {0, 1, false};
    char32_t codePoint = rule.leadBits;
    for (std::size_t i = 1; i < rule.length; ++i) {
        if (position + i >= bytes.size()) return {0, i, false};
        const auto byte = static_cast<unsigned char>(bytes[position + i]);
        const bool inRange = i == 1 ? (byte >= rule.secondMin && byte <= rule.secondMax) : IsContinuation(byte);
        if (!inRange) return {0, i, false};
        codePoint = (codePoint << 6) | char32_t(byte & 0x3F);
    }
    return {codePoint, rule.length, true};
}

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t position = 0; position < bytes.size();) {
        const Utf8Step step = ReadUtf8(bytes, position);
        if (!step.valid) return false;
        position += step.length;
    }
    return true;
}

}  // namespace engine
