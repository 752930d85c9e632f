#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

/// Whether bytes start like a Windows bitmap (BMP) file: "BM".
bool isBmp(const uint8_t* bytes, size_t size);

/// Checks that the bytes of a BMP file hold everything its headers promise, before a decoder
/// that trusts them turns them into pixels: header sizes and fields, colour masks, the
/// palette, the pixel data offset, every row of an uncompressed picture, and for run-length
/// compressed pictures a stream that sets every pixel and stays inside the picture and the
/// file. What cannot be checked is refused. False with a reason on refusal.
bool checkBmp(const uint8_t* bytes, size_t size, std::string& error);
