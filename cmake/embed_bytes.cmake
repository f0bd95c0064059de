# cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DHEADER=<include> -DFUNCTION=<name> -P embed_bytes.cmake
# Writes a C++ source whose function FUNCTION (declared in HEADER, namespace oxbow) returns the
# bytes of INPUT.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
  "// Generated from ${INPUT}; do not edit.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace oxbow {\nnamespace {\n\nconstexpr uint8_t kBytes[${size}] = {\n${bytes}};\n\n}  // namespace\n\n"
  "std::span<const uint8_t> ${FUNCTION}() {\n  return kBytes;\n}\n\n}  // namespace oxbow\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
