in vec4 sky;
in vec3 direction;
out vec4 result;

void main() {
    vec3 apart = normalize(direction) - toSun;
    float square = dot(apart, apart);
    float halo = 0.004 / (0.005 + square);
    float disc = clamp((0.0011 - square) * 5000.0, 0.0, 1.0) * sky.a;
    result = vec4(sky.rgb + sunlight * (halo + 2.0 * disc), 1.0);
}
