#pragma once
// The template copied at the head of a HEX file, in pieces of any size and in constant memory:
// LF and CR LF come out as CR LF, a last line without a line break gets one, every other byte
// is kept (a CR alone too). Each line, ended by CR, LF or CR LF alike, is also read as an
// Intel HEX record, to find the first one that would spoil the file: an end-of-file record
// (flashing tools stop there, so the programs after it would never reach the robot) or data at
// 0x7F00 to 0xFFFF, with the address extension in force applied (the start table and the
// image go there). A line is a record when it starts with ':' and holds all its fields in
// hexadecimal digits, the checksum included (whatever its value); any other line is only
// copied.

#include "compiler/intel_hex.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zunavrex {

class TemplateCopy {
  public:
    enum class Fault { None, EndOfFileRecord, ReservedAddress };

    // Appends the copy of the next `bytes` of the template to `out`.
    void Copy(std::string_view bytes, std::string& out);
    // Ends the template: a last line without a line break gets one.
    void Finish(std::string& out);

    // The first line that spoils the file, counted from 1.
    Fault FirstFault() const { return fault_; }
    std::size_t FaultLine() const { return faultLine_; }
    // The template leaves an address extension other than zero in force, which would move the
    // records that follow it away from their addresses.
    bool LeavesExtension() const { return base_ != 0; }

  private:
    bool CheckLine(std::string_view head, std::size_t length);

    intel_hex::LineReader lines_;
    intel_hex::Record record_;
    bool empty_ = true;    // nothing copied yet
    bool afterCr_ = false; // the last byte copied was a CR
    bool afterLf_ = false; // the last byte copied was an LF
    std::size_t line_ = 0;
    std::uint32_t base_ = 0; // from the last extended address record
    Fault fault_ = Fault::None;
    std::size_t faultLine_ = 0;
};

} // namespace zunavrex
