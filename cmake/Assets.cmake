# Stages assets/ beside bin/, with every QML file compiled to byte code ahead of time.
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/assets/*)
set(staged_assets)
foreach(file IN LISTS asset_files)
  set(source ${PROJECT_SOURCE_DIR}/${file})
  set(staged ${PROJECT_BINARY_DIR}/${file})
  set(compile)
  if(file MATCHES "\\.qml$")
    set(compile COMMAND Qt6::qmlcachegen -o ${staged}c ${source})
  endif()
  add_custom_command(OUTPUT ${staged} ${compile} COMMAND cp ${source} ${staged} DEPENDS ${source} COMMENT "Staging ${file}")
  list(APPEND staged_assets ${staged})
endforeach()

# A file that has left assets/ must not live on in the build folder.
file(GLOB_RECURSE stale_assets ${PROJECT_BINARY_DIR}/assets/*)
list(FILTER stale_assets EXCLUDE REGEX "\\.qmlc$")
list(REMOVE_ITEM stale_assets "" ${staged_assets})
foreach(file IN LISTS stale_assets)
  file(REMOVE ${file} ${file}c)
endforeach()

add_custom_target(assets ALL DEPENDS ${staged_assets})
