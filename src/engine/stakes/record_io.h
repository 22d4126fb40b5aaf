// Whole reads and writes at a file offset, retried on interruption; both throw
// EQuintelaError with the system's error text.
#pragma once
#include <cstddef>
#include <cstdint>

namespace quintela {

// False at the end of the file before size bytes were read.
bool ReadAt(int fd, int64_t offset, void* data, size_t size);
void WriteAt(int fd, int64_t offset, const void* data, size_t size);
int64_t FileSizeOf(int fd);
void SyncFile(int fd);
void TruncateFile(int fd, int64_t size);

}  // namespace quintela
