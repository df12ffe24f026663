// Fills in what the web toolchain's C++ library (Emscripten 3.1.6's libc++, of LLVM 14) lacks
// and the game uses: the range algorithms, std::jthread, and floating-point to_chars and
// from_chars. Force-included into every C++ file of the web build only (web/CMakeLists.txt), so
// the code stays plain C++20; a newer toolchain that has them makes this header unneeded.
#pragma once

#include <version>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace std {

namespace ranges {

// With the projections the standard's versions take (a member pointer or any callable).
struct varn_identity {
    // Keeps the value category, so an lvalue element passes through as a reference and isn't
    // copied.
    template <class T>
    T&& operator()(T&& value) const noexcept {
        return std::forward<T>(value);
    }
};

template <class R, class T, class J = varn_identity>
auto find(R&& range, const T& value, J projection = {}) {
    // std::invoke lets the projection be a member pointer as well as a callable. The result is an
    // iterator into the range, or its end when nothing matches, so the range must outlive it.
    return std::find_if(std::begin(range), std::end(range),
                        [&](auto&& item) { return std::invoke(projection, item) == value; });
}
template <class R, class P, class J = varn_identity>
auto find_if(R&& range, P predicate, J projection = {}) {
    return std::find_if(std::begin(range), std::end(range), [&](auto&& item) {
        return std::invoke(predicate, std::invoke(projection, item));
    });
}
template <class R, class P, class J = varn_identity>
bool any_of(R&& range, P predicate, J projection = {}) {
    // The range is passed on as an lvalue, so the iterator found and the end it is compared with
    // come from the same object. An empty range gives false here, and so true from none_of.
    return ranges::find_if(range, std::move(predicate), std::move(projection)) != std::end(range);
}
template <class R, class P, class J = varn_identity>
bool none_of(R&& range, P predicate, J projection = {}) {
    return !ranges::any_of(range, std::move(predicate), std::move(projection));
}
template <class R, class P, class J = varn_identity>
bool all_of(R&& range, P predicate, J projection = {}) {
    // True for an empty range, as no element fails the predicate.
    return std::all_of(std::begin(range), std::end(range), [&](auto&& item) {
        return std::invoke(predicate, std::invoke(projection, item));
    });
}
template <class R, class C = std::less<>, class J = varn_identity>
auto max_element(R&& range, C compare = {}, J projection = {}) {
    // The projection applies to both sides of the comparison, but the result is an iterator to the
    // whole element: the first of several equal maxima, or the end of an empty range.
    return std::max_element(std::begin(range), std::end(range), [&](auto&& a, auto&& b) {
        return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    });
}
template <class R, class C = std::less<>, class J = varn_identity>
auto min_element(R&& range, C compare = {}, J projection = {}) {
    return std::min_element(std::begin(range), std::end(range), [&](auto&& a, auto&& b) {
        return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    });
}
template <class R, class C = std::less<>, class J = varn_identity>
void sort(R&& range, C compare = {}, J projection = {}) {
    // Needs random-access iterators, and elements that compare equal may change their relative
    // order.
    std::sort(std::begin(range), std::end(range), [&](auto&& a, auto&& b) {
        return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    });
}
template <class R, class O, class F>
void transform(R&& range, O out, F function) {
    // Writes one result per element through out, so the destination needs enough room or an
    // inserting iterator.
    std::transform(std::begin(range), std::end(range), out, std::move(function));
}

}  // namespace ranges

// A thread that joins when it goes (no stop token: nothing here asks for one).
class jthread {
  public:
    jthread() noexcept = default;
    template <class F, class... Args>
    explicit jthread(F&& function, Args&&... args)
        : thread_(std::forward<F>(function), std::forward<Args>(args)...) {}
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&& other) noexcept {
        // Assigning over a std::thread that is still joinable calls std::terminate, so the old
        // thread is waited for first.
        if (thread_.joinable())
            thread_.join();
        thread_ = std::move(other.thread_);
        return *this;
    }
    ~jthread() {
        // A default-constructed, moved-from or already joined thread isn't joinable, and joining
        // it would throw.
        if (thread_.joinable())
            thread_.join();
    }
    bool joinable() const noexcept { return thread_.joinable(); }
    void join() { thread_.join(); }

  private:
    std::thread thread_;
};

// The shortest text that reads back as the same value, as the standard's to_chars gives.
template <class F>
to_chars_result varn_float_to_chars(char* first, char* last, F value, int maxDigits) {
    char text[64];
    int length = 0;
    // Tries one more significant digit each time until the text reads back equal: 0.25 gives "0.2"
    // at one digit, which fails, then "0.25" at two. NaN never equals itself, so it needs its own
    // way out.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<F>(std::strtod(text, nullptr)) == value || std::isnan(value))
            break;
    }
    // On too little room nothing is written to the caller's buffer. On success no terminating null
    // is added, so the returned pointer alone marks the end.
    if (length < 0 || length > last - first)
        return {last, errc::value_too_large};
    return {std::copy(text, text + length, first), errc()};
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    // Nine significant digits are enough to bring back any float, and seventeen any double.
    return varn_float_to_chars(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return varn_float_to_chars(first, last, value, 17);
}

template <class F>
from_chars_result varn_float_from_chars(const char* first, const char* last, F& value) {
    // strtod needs a terminating null, which the caller's range need not have, so it reads a copy.
    const std::string text(first, last);
    // strtod would skip the blanks and accept the plus sign, which from_chars must refuse.
    if (text.empty() || text[0] == ' ' || text[0] == '+' || text[0] == '\t')
        return {first, errc::invalid_argument};
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    // No number was read, so value keeps what it held.
    if (end == text.c_str())
        return {first, errc::invalid_argument};
    value = static_cast<F>(read);
    // Carries the stopping place in the copy over to the caller's text: "1.5,2" stops at offset 3,
    // so the pointer returned is at the comma.
    return {first + (end - text.c_str()), errc()};
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return varn_float_from_chars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return varn_float_from_chars(first, last, value);
}

}  // namespace std

#endif
