layout(location = 0) in vec2 position;  // Pixels from the bottom left.
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 5) in vec4 edges;
layout(location = 6) in vec4 slice;

uniform vec2 screenSize;

out vec4 paint;
out vec2 texturePoint;
out vec4 edgeDistances;
flat out vec4 plateSlice;

void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    paint = vec4(color.rgb * color.a, color.a);
    texturePoint = uv;
    edgeDistances = edges;
    plateSlice = slice;
}
