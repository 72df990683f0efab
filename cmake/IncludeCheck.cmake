# Run by the build for one library (cmake -DDIR=<folder> -DSTAMP=<file> -P IncludeCheck.cmake). An include
# that climbs with ".." or starts at "/" would find a file beside the includer instead of through the
# library's include root, past the floors; it fails the build as an upward include does.
file(GLOB_RECURSE files ${DIR}/*.h ${DIR}/*.cpp)
set(found "")
foreach(file IN LISTS files)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(line MATCHES "include[ \t]*[\"<](/|[^\">]*\\.\\./)")
      string(APPEND found "\n  ${file}: ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "includes must name their file from the source root (\"game/...\", \"engine/...\"):${found}")
endif()
file(TOUCH ${STAMP})
