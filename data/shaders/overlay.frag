uniform sampler2D picture;

in vec4 paint;
in vec2 texturePoint;
out vec4 result;

void main() {
    result = paint;
#ifdef TEXTURED
    vec4 texel = texture(picture, texturePoint);
#ifndef PREMULTIPLIED
    texel.rgb *= texel.a;
#endif
    result *= texel;
#endif
}
