#pragma once
// A program file's bytes, mapped (or, where it cannot be mapped, read whole into one buffer),
// its sixteen blocks found but its records left as the file's bytes: for a reader that goes
// over every line once, in order (the compile command), which thus neither copies the records
// into a ProgramSet nor allocates per line. Each line is decoded where it lies, as it is
// reached.
//
// A digest of the mapped bytes is taken when the file is read and again by Changed(), once
// the reader is done and any write to the file then in progress has ended: another program
// that wrote to the file in between (in place, or through a shared mapping, which changes
// neither of its times), or that was stopped in the middle of one write (the file half old,
// half new all along), is found out, unless it put back the very bytes it changed. A file read
// into a buffer is read once more and compared with it.

#include "model/item.h"
#include "model/program_set.h"
#include "model/user_message.h"
#include "posix/content_check.h"
#include "posix/mapped_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

namespace zunavrex {

class ProgramFileView {
  public:
    // The lines of one program, decoded one at a time; iterates as ProgramSet::Items does.
    class Lines {
      public:
        class Iterator {
          public:
            using iterator_category = std::input_iterator_tag;
            using value_type = item;
            using difference_type = std::ptrdiff_t;
            using reference = item;
            using pointer = void;

            explicit Iterator(const std::uint8_t* record) : record_(record) {}
            item operator*() const { return DecodeItem(record_); }
            // The line's 41-byte label field, where it lies for as long as the view.
            const char* LabelField() const {
                return reinterpret_cast<const char*>(record_ + kLabelOffset);
            }
            // The line's kItemBytes bytes, where they lie for as long as the view.
            const std::uint8_t* Record() const { return record_; }
            Iterator& operator++() {
                record_ += kItemBytes;
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const Iterator&) const = default;

          private:
            const std::uint8_t* record_;
        };
        Lines(const std::uint8_t* first, std::size_t count) : first_(first), count_(count) {}
        Iterator begin() const { return Iterator(first_); }
        Iterator end() const { return Iterator(first_ + count_ * kItemBytes); }
        std::size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }

      private:
        const std::uint8_t* first_;
        std::size_t count_;
    };

    int Count(int program) const { return static_cast<int>(blocks_.at(program).count); }
    Lines Items(int program) const {
        const Block& b = blocks_.at(program);
        return {bytes_ + b.offset, b.count};
    }
    // True when the file was cut short or written to since it was read, or its bytes are no
    // longer those read then, so that what was read from it may be neither the old content
    // nor the new. Waits for a write in progress to end first.
    bool Changed() const {
        if (mapping_.Data() == nullptr) return !check_.StillHolds(bytes_, used_);
        mapping_.WaitForWritesInProgress();
        // The digest first, so that a cut met while it is taken is seen by the other checks.
        const bool differs = mapping_.Digest(used_) != digest_;
        return differs || mapping_.Changed();
    }
    std::size_t TotalLines() const {
        std::size_t n = 0;
        for (const Block& b : blocks_)
            n += b.count;
        return n;
    }

    // Where a program's records start in the file's bytes, and how many there are.
    struct Block {
        std::size_t offset = 0; // of the block's first record
        std::size_t count = 0;
    };

  private:
    friend Result ReadProgramFile(const std::string& path, ProgramFileView& view);
    MappedFile mapping_;                     // the file's bytes, where it could be mapped
    std::unique_ptr<std::uint8_t[]> buffer_; // else the file's bytes as read
    const std::uint8_t* bytes_ = nullptr;    // whichever of the two holds them
    std::size_t used_ = 0;                   // up to the end of the last block's records
    std::uint64_t digest_ = 0;               // of the mapped bytes, when they were read
    ContentCheck check_;                     // the file as it was, for the bytes read
    std::array<Block, kProgramCount> blocks_{};
};

} // namespace zunavrex
