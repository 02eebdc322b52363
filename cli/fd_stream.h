#pragma once
// An output stream over a file descriptor, buffered, written with plain `write` calls. The
// command line makes its two streams itself, and only for the commands that print through
// streams, so that a compile never sets up the standard streams and their locale.

#include <cerrno>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <unistd.h>

namespace zunavrex {

class FdStream : public std::ostream {
  public:
    explicit FdStream(int fd) : std::ostream(nullptr), buffer_(fd) { rdbuf(&buffer_); }
    ~FdStream() override { flush(); }

    // Writes all of `bytes` to `fd` straight away; false when the descriptor refuses them.
    static bool WriteAll(int fd, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

  private:
    class Buffer : public std::streambuf {
      public:
        explicit Buffer(int fd) : fd_(fd) {}
        ~Buffer() override { sync(); }

      protected:
        int_type overflow(int_type c) override {
            if (!traits_type::eq_int_type(c, traits_type::eof())) {
                pending_ += traits_type::to_char_type(c);
                if (pending_.size() >= kFlushAt && sync() != 0) return traits_type::eof();
            }
            return traits_type::not_eof(c);
        }
        std::streamsize xsputn(const char* s, std::streamsize n) override {
            pending_.append(s, static_cast<std::size_t>(n));
            if (pending_.size() >= kFlushAt && sync() != 0) return 0;
            return n;
        }
        int sync() override {
            const bool ok = WriteAll(fd_, pending_);
            pending_.clear();
            return ok ? 0 : -1;
        }

      private:
        static constexpr std::size_t kFlushAt = 1 << 16;
        int fd_;
        std::string pending_;
    };
    Buffer buffer_;
};

} // namespace zunavrex
