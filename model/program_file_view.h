#pragma once
// A program file's bytes, read whole into one buffer, its sixteen blocks found but its records
// left as the file's bytes: for a reader that goes over every line once, in order (the compile
// command), which thus neither copies the records into a ProgramSet nor allocates per line.
// Each line is decoded where it lies, as it is reached.
//
// The reader works on that private copy, which no other program can change, and Changed()
// then tells whether the file still holds those very bytes: what was compiled from the copy is
// then one state of the file, however the file was written to in between.

#include "model/item.h"
#include "model/program_set.h"
#include "model/user_message.h"
#include "posix/content_check.h"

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
    // True when the file no longer holds the bytes read from it, or its size or times moved
    // since, so that what was read may be neither its old content nor its new one (a write
    // that was in progress when it was read is waited for first). Reads the file again.
    bool Changed() const { return !check_.StillHolds(bytes_, used_); }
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
    ContentCheck check_;                     // the file, as it was when it was read
    std::unique_ptr<std::uint8_t[]> buffer_; // the file's bytes as read
    const std::uint8_t* bytes_ = nullptr;    // buffer_'s
    std::size_t used_ = 0;                   // up to the end of the last block's records
    std::array<Block, kProgramCount> blocks_{};
};

} // namespace zunavrex
