#pragma once
// The standard library's memory resources (std::pmr::memory_resource,
// std::pmr::unsynchronized_pool_resource). Where the standard library has no <memory_resource> yet (the
// libc++ of the WebAssembly toolchain), the two the engine uses are given here: the pool hands each block to
// the global allocator, which is correct but keeps no blocks together.

#if __has_include(<memory_resource>)
#include <memory_resource>
#else
#include <cstddef>
#include <new>

namespace std::pmr {

class memory_resource {
public:
    virtual ~memory_resource() = default;
    void* allocate(size_t bytes, size_t alignment = alignof(max_align_t)) {
        return do_allocate(bytes, alignment);
    }
    void deallocate(void* block, size_t bytes, size_t alignment = alignof(max_align_t)) {
        do_deallocate(block, bytes, alignment);
    }
    bool is_equal(const memory_resource& other) const noexcept { return do_is_equal(other); }

private:
    virtual void* do_allocate(size_t bytes, size_t alignment) = 0;
    virtual void do_deallocate(void* block, size_t bytes, size_t alignment) = 0;
    virtual bool do_is_equal(const memory_resource& other) const noexcept = 0;
};

class unsynchronized_pool_resource : public memory_resource {
public:
    unsynchronized_pool_resource() = default;
    unsynchronized_pool_resource(const unsynchronized_pool_resource&) = delete;
    unsynchronized_pool_resource& operator=(const unsynchronized_pool_resource&) = delete;

private:
    void* do_allocate(size_t bytes, size_t alignment) override {
        return ::operator new(bytes, align_val_t(alignment));
    }
    void do_deallocate(void* block, size_t bytes, size_t alignment) override {
        ::operator delete(block, bytes, align_val_t(alignment));
    }
    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }
};

}  // namespace std::pmr
#endif
