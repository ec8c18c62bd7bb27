# Writes OUTPUT: the core's factory (FACTORY, emscripten's script) and its
# WebAssembly (MODULE) as a string of hexadecimal digits, which the page
# turns back into bytes and hands the factory as its wasmBinary.
#
#   cmake -DFACTORY=... -DMODULE=... -DOUTPUT=... -P embed_core.cmake
file(READ "${FACTORY}" factory)
file(READ "${MODULE}" module HEX)
file(WRITE "${OUTPUT}.new" "${factory}\nvar hsvCoreModule=\"${module}\";\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
