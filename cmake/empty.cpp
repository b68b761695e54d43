// window-free: an empty translation unit for a library with no sources yet.
