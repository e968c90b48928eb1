#pragma once
// List fields of table rows. A loaded table keeps the elements of all its
// "|" lists in a few large blocks (`ListStorage`, owned beside the rows), and
// each row's `List` views its run of elements there, so that reading a table
// allocates per table, not per cell. A list built by hand, or copied out of
// a row, owns its elements, so a copy stays valid after the table it came
// from is reloaded or dropped.
//
// `List<T>` reads like a `const std::vector<T>`: iteration, size, indexing,
// front/back, comparison with a vector, and it converts to a vector or a span.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kh::library {

template <class T>
class List {
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;
    using const_reference = const T&;
    using pointer = const T*;
    using const_pointer = const T*;
    using iterator = const T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<const T*>;
    using const_reverse_iterator = std::reverse_iterator<const T*>;

    List() = default;
    List(std::initializer_list<T> items) : List(std::vector<T>(items)) {}
    List(const std::vector<T>& items) : List(std::vector<T>(items)) {}
    List(std::vector<T>&& items) {
        if (!items.empty()) adopt(new std::vector<T>(std::move(items)));
    }
    template <std::input_iterator It>
    List(It first, It last) : List(std::vector<T>(first, last)) {}
    // A copy owns its elements (see above).
    List(const List& other) : List(other.begin(), other.end()) {}
    List(List&& other) noexcept { swap(other); }
    List& operator=(List other) noexcept {
        swap(other);
        return *this;
    }
    ~List() { delete own_; }

    // Makes the list view `count` elements that someone else keeps alive
    // (the table's storage); for the engine.
    void setView(const T* first, std::size_t count) {
        delete own_;
        own_ = nullptr;
        data_ = first;
        size_ = count;
    }

    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    const T* cbegin() const { return begin(); }
    const T* cend() const { return end(); }
    reverse_iterator rbegin() const { return reverse_iterator(end()); }
    reverse_iterator rend() const { return reverse_iterator(begin()); }
    const T* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    const T& at(std::size_t i) const {
        if (i >= size_) throw std::out_of_range("list index out of range");
        return data_[i];
    }
    const T& front() const { return data_[0]; }
    const T& back() const { return data_[size_ - 1]; }
    std::span<const T> span() const { return {data_, size_}; }
    std::vector<T> vector() const { return {begin(), end()}; }
    operator std::vector<T>() const { return vector(); }

    // Building by hand (steps that assemble a list, test rows): the list
    // owns its elements from the first change on.
    void push_back(T item) {
        owned().push_back(std::move(item));
        sync();
    }
    template <class... A>
    T& emplace_back(A&&... args) {
        T& t = owned().emplace_back(std::forward<A>(args)...);
        sync();
        return t;
    }
    void clear() { *this = List(); }

    void swap(List& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(own_, other.own_);
    }

    friend bool operator==(const List& a, const List& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }
    friend bool operator==(const List& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    void adopt(std::vector<T>* v) {
        own_ = v;
        sync();
    }
    std::vector<T>& owned() {
        if (own_ == nullptr) {
            own_ = new std::vector<T>(begin(), end());
            sync();
        }
        return *own_;
    }
    void sync() {
        data_ = own_->data();
        size_ = own_->size();
    }

    const T* data_ = nullptr;
    std::size_t size_ = 0;
    std::vector<T>* own_ = nullptr;  // null for an empty list or a view
};

// The element blocks of one loaded table's lists. Blocks never move once
// made, so views into them stay valid for the storage's life; each new
// block is at least twice the size of the last. The first is small: most
// tables hold a few dozen list elements of a kind, and a table keeps its
// blocks as long as it is loaded.
class ListStorage {
public:
    // `count` elements in one run (default-made: texts empty, numbers
    // unspecified until written).
    template <class T>
    T* take(std::size_t count) {
        Pool<T>& p = pool<T>();
        if (static_cast<std::size_t>(p.limit - p.next) < count) p.grow(count);
        T* run = p.next;
        p.next += count;
        return run;
    }
    // Room for up to `most` elements in one run, for a list whose length is
    // known only once it is read: `keep(n)` then takes the first n of them
    // and leaves the rest to the next run.
    template <class T>
    T* room(std::size_t most) {
        Pool<T>& p = pool<T>();
        if (static_cast<std::size_t>(p.limit - p.next) < most) p.grow(most);
        return p.next;
    }
    template <class T>
    void keep(std::size_t n) {
        pool<T>().next += n;
    }
    // The bytes of the blocks made so far (used or not).
    std::size_t reservedBytes() const {
        return ints_.reserved() + longs_.reserved() + numbers_.reserved() + texts_.reserved();
    }

private:
    static constexpr std::size_t kFirstBlock = 32;
    template <class T>
    struct Pool {
        std::vector<std::unique_ptr<T[]>> blocks;
        T* next = nullptr;
        T* limit = nullptr;
        std::size_t lastSize = 0;
        std::size_t total = 0;  // elements over all blocks
        void grow(std::size_t count) {
            lastSize = std::max({count, lastSize * 2, kFirstBlock});
            blocks.push_back(std::make_unique_for_overwrite<T[]>(lastSize));
            next = blocks.back().get();
            limit = next + lastSize;
            total += lastSize;
        }
        std::size_t reserved() const { return total * sizeof(T); }
    };
    template <class T>
    Pool<T>& pool() {
        if constexpr (std::is_same_v<T, int>) return ints_;
        else if constexpr (std::is_same_v<T, long long>) return longs_;
        else if constexpr (std::is_same_v<T, double>) return numbers_;
        else {
            static_assert(std::is_same_v<T, std::string>, "lists hold whole numbers, numbers or texts");
            return texts_;
        }
    }
    Pool<int> ints_;
    Pool<long long> longs_;
    Pool<double> numbers_;
    Pool<std::string> texts_;
};

}  // namespace kh::library
