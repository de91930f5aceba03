#pragma once
// libjpeg reports fatal errors by calling error_exit, which by default ends
// the process; the decoder and the encoder jump back to their call instead.
// jpeglib.h needs size_t and FILE declared before it.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace host {

struct JpegErrorJump {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] inline void JumpBackFromJpeg(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrorJump*>(info->err)->jump, 1);
}

inline void PrintNothing(j_common_ptr) {}

// Installs the jump and silences libjpeg's own printing; the caller then calls
// setjmp(errors.jump) before any other libjpeg call.
inline jpeg_error_mgr* UseJpegErrorJump(JpegErrorJump& errors) {
  jpeg_error_mgr* manager = jpeg_std_error(&errors.base);
  manager->error_exit = JumpBackFromJpeg;
  manager->output_message = PrintNothing;
  return manager;
}

}  // namespace host
