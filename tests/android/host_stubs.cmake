# Stand-ins for the commands Qt for Android's CMake files add, so that the Android branches of this
# project configure with the desktop Qt (no Android toolchain here): -DANDROID=ON
# -DCMAKE_PROJECT_INCLUDE=tests/android/host_stubs.cmake. They record that they were called and
# make nothing: no APK, no deployment settings.
foreach(command qt6_android_apply_arch_suffix qt6_android_generate_deployment_settings qt6_android_add_apk_target
                _qt_internal_collect_qml_root_paths _qt_internal_collect_apk_dependencies)
  if(NOT COMMAND ${command})
    cmake_language(EVAL CODE "function(${command})\n  set_property(GLOBAL APPEND PROPERTY MATCHDAY_ANDROID_STUB_CALLS ${command})\nendfunction()")
  endif()
endforeach()
