#pragma once
/* The C runtime's wide-name file functions and their 64-bit position
   companions. Where the C library has them (Windows) this header only
   includes it; elsewhere the small layer in this library supplies them:
   names are converted to UTF-8, the mode must be plain ASCII, and a
   directory cannot be opened as a file. The other file functions (fread,
   fclose, ...) are the standard ones. */
#include <stdint.h>
#include <stdio.h>
#include <wchar.h>

#ifndef _WIN32

#ifdef __cplusplus
extern "C" {
#endif

/* Opens the file named by a wide text; NULL with errno set on failure
   (EINVAL for a null or unconvertible name or mode). */
FILE* _wfopen(const wchar_t* path, const wchar_t* mode);

/* Seeks to a 64-bit offset; 0 on success, -1 with errno set on failure. */
int _fseeki64(FILE* stream, int64_t offset, int origin);

/* The 64-bit position, or -1 with errno set on failure. */
int64_t _ftelli64(FILE* stream);

#ifdef __cplusplus
}
#endif

#endif /* _WIN32 */
