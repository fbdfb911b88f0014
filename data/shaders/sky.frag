in vec3 sky;
out vec4 result;

void main() {
#ifdef SUN
    result = vec4(sky, 0.0);  // Only adds light.
#else
    result = vec4(sky, 1.0);
#endif
}
