if(OX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# Data races: run with TSAN_OPTIONS=suppressions=<source>/scripts/tsan.supp, which hides the
# races inside Qt's and GLib's own (uninstrumented) thread pools.
if(OX_TSAN)
  if(OX_SANITIZE)
    message(FATAL_ERROR "OX_TSAN and OX_SANITIZE cannot be combined: use two build folders")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
# Fuzzing: every library is instrumented for coverage; only the fuzz targets link libFuzzer.
if(OX_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
