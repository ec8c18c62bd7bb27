# Writes SITE/service-worker.js from TEMPLATE: the list of the site's files
# and a digest of their names and contents, which names the worker's cache,
# so that any change to any file is a new version.
#   cmake -DSITE=DIR -DTEMPLATE=FILE -P make_service_worker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(listing "")
set(quoted "")
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND listing "${file} ${digest}\n")
    list(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 SITE_DIGEST "${listing}")
string(SUBSTRING ${SITE_DIGEST} 0 16 SITE_DIGEST)
list(JOIN quoted ", " SITE_FILES)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
