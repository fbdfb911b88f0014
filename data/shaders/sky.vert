// The dome and its clouds, or the sun: around the eye and behind everything else.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;  // Alpha tells cloud from open sky.

out vec3 sky;

void main() {
    vec3 direction = normalize(position);
    gl_Position = viewProjection * vec4(direction, 0.0);
    gl_Position.z = gl_Position.w * 0.999999;

#ifdef SUN
    float apart = degrees(distance(direction, toSun));
    float halo = 14.0 / (18.0 + apart * apart) * (1.0 - smoothstep(9.0, 20.0, apart));
    sky = sunlight * (halo + 1.5 * step(apart, 1.7));
#else
    vec3 open = skyAlong(direction);
    float light = smoothstep(-0.9, 0.6, 0.55 * dot(normal, toSun) + 0.6 * normal.y);
    vec3 underside = mix(cloudColor * mix(skyFill, vec3(1.0), 0.55), open, 0.25);
    vec3 cloud = mix(underside, cloudColor, light) + glowAlong(direction);
    sky = mix(open, cloud, color.a * smoothstep(-0.02, 0.24, direction.y));
#endif
}
