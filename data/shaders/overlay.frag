uniform sampler2D picture;

in vec4 paint;
in vec2 texturePoint;
in vec4 edgeDistances;
flat in vec4 plateSlice;
out vec4 result;

void main() {
    result = paint;
#ifdef TEXTURED
    vec2 point = texturePoint;
    if (plateSlice.w > 0.0) {
        // A plate's corner tile, mirrored into the other corners and stretched along the edges.
        vec2 depth = min(min(edgeDistances.xy, edgeDistances.zw), plateSlice.z);
        point = plateSlice.xy + depth * plateSlice.w;
    }
    vec4 texel = texture(picture, point);
#ifndef PREMULTIPLIED
    texel.rgb *= texel.a;
#endif
    result *= texel;
#endif
}
