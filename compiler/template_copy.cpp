#include "compiler/template_copy.h"

#include "compiler/memory_map.h"

namespace zunavrex {

void TemplateCopy::Copy(std::string_view bytes, std::string& out) {
    if (fault_ == Fault::None) {
        lines_.Feed(bytes, [this](std::string_view head, std::size_t length) {
            return CheckLine(head, length);
        });
    }
    out.reserve(out.size() + bytes.size() + bytes.size() / 16 + 2);
    while (!bytes.empty()) {
        empty_ = false;
        const std::size_t lf = bytes.find('\n');
        const std::string_view part = bytes.substr(0, lf);
        if (!part.empty()) {
            out += part;
            afterCr_ = part.back() == '\r';
            afterLf_ = false;
        }
        if (lf == std::string_view::npos) return;
        // A CR belongs to the line end only before an LF; an LF alone gets one.
        if (!afterCr_) out += '\r';
        out += '\n';
        afterCr_ = false;
        afterLf_ = true;
        bytes.remove_prefix(lf + 1);
    }
}

void TemplateCopy::Finish(std::string& out) {
    if (fault_ == Fault::None) {
        lines_.Finish(
            [this](std::string_view head, std::size_t length) { return CheckLine(head, length); });
    }
    if (empty_ || afterLf_) return;
    out += "\r\n";
    afterLf_ = true;
}

bool TemplateCopy::CheckLine(std::string_view head, std::size_t) {
    const std::size_t line = ++line_;
    if (head.empty() || head[0] != ':') return true;
    intel_hex::ReadPairs(head, record_);
    // Count, address, type, the data and the checksum (whatever its value): a line without
    // all of them is not a record and is copied as it is.
    if (!record_.Complete()) return true;
    const auto fail = [&](Fault f) {
        fault_ = f;
        faultLine_ = line;
        return false;
    };
    switch (record_.Type()) {
    case intel_hex::kData:
        for (unsigned i = 0; i < record_.Count(); ++i) {
            const std::uint32_t at = intel_hex::DataAddress(base_, record_.Address(), i);
            if (at >= kReservedFirst && at <= kReservedLast) return fail(Fault::ReservedAddress);
        }
        return true;
    case intel_hex::kEndOfFile:
        return fail(Fault::EndOfFileRecord);
    default:
        if (const auto base = intel_hex::ExtensionBase(record_)) base_ = *base;
        return true;
    }
}

} // namespace zunavrex
