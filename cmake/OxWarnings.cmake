# Warnings for every target of ours.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(OX_WERROR)
  add_compile_options(-Werror)
endif()
