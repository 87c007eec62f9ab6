// Fixed-size objects handed out from chunks that never move, singly or as runs side by side.
// Emptying the pool keeps its chunks, so the next account is read into memory already touched.
#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

constexpr std::size_t POOL_CHUNK_OBJECTS = 1024;

template <typename T>
class ChunkPool {
 public:
  // One object: a freed one first, else the next free place of the chunks; nullptr when memory
  // runs out. Its content is whatever the place held before.
  T* Take() {
    if (!m_Free.empty()) {
      T* object = m_Free.back();
      m_Free.pop_back();
      ++m_Out;
      return object;
    }
    T* run = Reserve(1);
    if (run != nullptr) Commit(1);
    return run;
  }

  // count places side by side that are not handed out yet; Commit hands out the first of them.
  // Nothing may be taken between the two. nullptr when memory runs out.
  T* Reserve(std::size_t count) {
    for (; m_Current < m_Chunks.size(); ++m_Current, m_Used = 0) {
      if (m_Chunks[m_Current].size - m_Used >= count) return m_Chunks[m_Current].objects.get() + m_Used;
    }
    // An idle pool whose chunks are all too small lets them go before it grows.
    if (m_Out == 0) Release();
    if (!AddChunk(count > POOL_CHUNK_OBJECTS ? count : POOL_CHUNK_OBJECTS)) return nullptr;
    return m_Chunks[m_Current].objects.get();
  }

  void Commit(std::size_t count) {
    m_Used += count;
    m_Out += count;
  }

  // Never allocates: the free list has room for every object of the chunks.
  void Give(T* object) {
    m_Free.push_back(object);
    --m_Out;
  }

  // Every object is free again; the chunks stay for reuse.
  void Reset() {
    m_Free.clear();
    m_Current = 0;
    m_Used = 0;
    m_Out = 0;
  }

  // Frees the chunks.
  void Release() {
    Reset();
    m_Chunks.clear();
    m_Capacity = 0;
  }

 private:
  struct Chunk {
    std::unique_ptr<T[]> objects;
    std::size_t size;
  };

  bool AddChunk(std::size_t size) {
    std::unique_ptr<T[]> objects(new (std::nothrow) T[size]);
    if (!objects) return false;
    try {
      m_Free.reserve(m_Capacity + size);
      m_Chunks.push_back(Chunk{std::move(objects), size});
    } catch (const std::bad_alloc&) { return false; }
    m_Capacity += size;
    m_Current = m_Chunks.size() - 1;
    m_Used = 0;
    return true;
  }

  std::vector<Chunk> m_Chunks;
  std::vector<T*> m_Free;
  std::size_t m_Current = 0;  // the chunk places are handed out from
  std::size_t m_Used = 0;  // places of that chunk handed out
  std::size_t m_Out = 0;  // objects handed out and not given back
  std::size_t m_Capacity = 0;  // objects in all chunks
};
